<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>sched::Application</name>
    <message>
        <source>Problem szeregowania zadań na 1 procesorze</source>
        <translation>Job scheduling problem on 1 processor</translation>
    </message>
</context>
<context>
    <name>sched::ComparisonView</name>
    <message>
        <source>Porównanie metod</source>
        <translation>Method comparison</translation>
    </message>
    <message>
        <source>Kopiuj tabelę</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Zapisz CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>porownanie.csv</source>
        <translation>comparison.csv</translation>
    </message>
    <message>
        <source>Brak wyników: uruchom „Oblicz”.</source>
        <translation>No results: run “Compute”.</translation>
    </message>
    <message>
        <source>Luka = (Cmax − odniesienie) / odniesienie · 100 %. Odniesienie: optimum przeglądu zupełnego, gdy obliczono je dla tych samych zadań, a inaczej najlepszy pokazany wynik. ★ i pogrubienie: wynik bieżących zadań równy odniesieniu. Wskaż lukę, aby odczytać ją dokładnie.</source>
        <translation>Gap = (Cmax − reference) / reference · 100 %. Reference: the exhaustive search optimum when it was computed for the same jobs, otherwise the best result shown. ★ and bold: a result for the current jobs equal to the reference. Point at a gap to read it exactly.</translation>
    </message>
    <message>
        <source> Wyniki obliczono dla %1 różnych instancji (kolumna „Instancja”: liczba zadań i skrót ich danych); każda ma własne odniesienie. Wiersze innych zadań niż bieżące są szare i nie są oznaczane jako najlepsze.</source>
        <translation> The results were computed for %1 different instances (column “Instance”: the number of jobs and a digest of their data); each has its own reference. Rows of jobs other than the current ones are grey and never marked best.</translation>
    </message>
    <message>
        <source> Wyniki obliczono dla innych zadań niż bieżące (kolumna „Instancja”), dlatego są szare i żaden nie jest oznaczony jako najlepszy: uruchom „Oblicz”.</source>
        <translation> The results were computed for jobs other than the current ones (column “Instance”), so they are grey and none is marked best: run “Compute”.</translation>
    </message>
</context>
<context>
    <name>sched::ConvergenceView</name>
    <message>
        <source>Wskaż pokolenie na wykresie, aby odczytać jego wartości.</source>
        <translation>Point at a generation in the chart to read its values.</translation>
    </message>
    <message>
        <source>Zbieżność algorytmu genetycznego</source>
        <translation>Convergence of the genetic algorithm</translation>
    </message>
    <message>
        <source>Algorytm genetyczny: Cmax populacji w kolejnych pokoleniach</source>
        <translation>Genetic algorithm: the population&apos;s Cmax generation by generation</translation>
    </message>
    <message>
        <source>Pokolenie (0: populacja początkowa)</source>
        <translation>Generation (0: initial population)</translation>
    </message>
    <message>
        <source>Zapisz PNG…</source>
        <translation>Save PNG…</translation>
    </message>
    <message>
        <source>Zapisz SVG…</source>
        <translation>Save SVG…</translation>
    </message>
    <message>
        <source>zbieznosc.png</source>
        <translation>convergence.png</translation>
    </message>
    <message>
        <source>zbieznosc.svg</source>
        <translation>convergence.svg</translation>
    </message>
    <message>
        <source>Brak przebiegu algorytmu genetycznego: uruchom „Oblicz” w grupie „Parametry ewolucji”.</source>
        <translation>No genetic algorithm run: run “Compute” in the group “Evolution parameters”.</translation>
    </message>
    <message>
        <source>najlepszy</source>
        <translation>best</translation>
    </message>
    <message>
        <source>średni</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>najgorszy</source>
        <translation>worst</translation>
    </message>
    <message>
        <source>wynik dla innych zadań</source>
        <translation>result for other jobs</translation>
    </message>
    <message>
        <source>brak wyniku</source>
        <translation>no result</translation>
    </message>
    <message>
        <source>Ostatni przebieg algorytmu genetycznego: n = %1, %2 pokoleń; pokolenie 0 to populacja początkowa.</source>
        <translation>Last run of the genetic algorithm: n = %1, %2 generations; generation 0 is the initial population.</translation>
    </message>
    <message>
        <source> Linie: %1.</source>
        <translation> Lines: %1.</translation>
    </message>
    <message>
        <source> Bez linii: %1.</source>
        <translation> Without a line: %1.</translation>
    </message>
    <message>
        <source>pokolenie %1: najlepszy %2, średni %3, najgorszy %4</source>
        <translation>generation %1: best %2, mean %3, worst %4</translation>
    </message>
</context>
<context>
    <name>sched::FileChooser</name>
    <message>
        <source>Plik „%1” już istnieje.
Czy zastąpić go?</source>
        <translation>The file “%1” already exists.
Replace it?</translation>
    </message>
    <message>
        <source>&amp;Tak</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>sched::InstanceView</name>
    <message>
        <source>Instancja</source>
        <translation>Instance</translation>
    </message>
    <message>
        <source>Kopiuj tabelę</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Zapisz CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>instancja.csv</source>
        <translation>instance.csv</translation>
    </message>
    <message>
        <source>Zadania bieżącej instancji: n = %1 (pola a1…a%1, b1…b%1); w kolejnościach wyników zadanie k ma numer k − 1. Kliknij nagłówek, aby posortować; wskaż liczbę, aby odczytać ją dokładnie. Zapisany CSV otwiera się jako instancja (Plik › Otwórz…).</source>
        <translation>Jobs of the current instance: n = %1 (fields a1…a%1, b1…b%1); in the results&apos; orders job k has the number k − 1. Click a header to sort; point at a number to read it exactly. A saved CSV opens as an instance (File › Open…).</translation>
    </message>
    <message>
        <source> Miejsca w kolejności heurystyki pokazanej w oknie.</source>
        <translation> Places in the order of the heuristic shown in the window.</translation>
    </message>
    <message>
        <source> Heurystykę pokazaną w oknie obliczono dla innych zadań: uruchom „Oblicz”, aby poznać miejsca w jej kolejności.</source>
        <translation> The heuristic shown in the window was computed for other jobs: run “Compute” to see the places in its order.</translation>
    </message>
    <message>
        <source> Miejsca w kolejności heurystyki pojawią się po „Oblicz”.</source>
        <translation> The places in the heuristic&apos;s order appear after “Compute”.</translation>
    </message>
</context>
<context>
    <name>sched::ProgressWindow</name>
    <message>
        <source>Pozostały czas: szacowanie…</source>
        <translation>Time left: estimating…</translation>
    </message>
    <message>
        <source>Pozostały czas: około %1 s</source>
        <translation>Time left: about %1 s</translation>
    </message>
    <message>
        <source>Pozostały czas: około %1 min %2 s</source>
        <translation>Time left: about %1 min %2 s</translation>
    </message>
    <message>
        <source>Pozostały czas: około %1 h %2 min</source>
        <translation>Time left: about %1 h %2 min</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Obliczenia w toku</source>
        <translation>Computing</translation>
    </message>
    <message>
        <source>Przerywanie…</source>
        <translation>Stopping…</translation>
    </message>
</context>
<context>
    <name>sched::ScheduleView</name>
    <message>
        <source>Wskaż pasek, aby odczytać początek S, czas p i koniec C zadania.</source>
        <translation>Point at a bar to read the job&apos;s start S, time p and end C.</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Harmonogram (wykres Gantta)</source>
        <translation>Schedule (Gantt chart)</translation>
    </message>
    <message>
        <source>&amp;Wynik:</source>
        <translation>&amp;Result:</translation>
    </message>
    <message>
        <source>&amp;Porównaj z:</source>
        <translation>&amp;Compare with:</translation>
    </message>
    <message>
        <source>czas</source>
        <translation>time</translation>
    </message>
    <message>
        <source>Zapisz PNG…</source>
        <translation>Save PNG…</translation>
    </message>
    <message>
        <source>Zapisz SVG…</source>
        <translation>Save SVG…</translation>
    </message>
    <message>
        <source>harmonogram.png</source>
        <translation>schedule.png</translation>
    </message>
    <message>
        <source>harmonogram.svg</source>
        <translation>schedule.svg</translation>
    </message>
    <message>
        <source>Brak wyników: uruchom „Oblicz”.</source>
        <translation>No results: run “Compute”.</translation>
    </message>
    <message>
        <source>Paski: zadania w kolejności wyniku, każde od początku S do końca C; długość paska to czas wykonania p = a − b·S.</source>
        <translation>Bars: the jobs in the result&apos;s order, each from its start S to its end C; a bar&apos;s length is the processing time p = a − b·S.</translation>
    </message>
    <message>
        <source> Uwaga: oba wyniki obliczono dla różnych zadań.</source>
        <translation> Note: the two results were computed for different jobs.</translation>
    </message>
    <message>
        <source>%1, zadanie %2 (a%2, b%2; numer w kolejności %3), %4. z kolei: S = %5, p = %6, C = %7</source>
        <translation>%1, job %2 (a%2, b%2; number in the order %3), place %4: S = %5, p = %6, C = %7</translation>
    </message>
</context>
<context>
    <name>sched::TForm1</name>
    <message>
        <source>Problem szeregowania zadań na 1 procesorze</source>
        <translation>Job scheduling problem on 1 processor</translation>
    </message>
    <message>
        <source>System symulacji strojenia algorytmów genetycznych - 2006</source>
        <translation>A system simulating the tuning of genetic algorithms - 2006</translation>
    </message>
    <message>
        <source>Parametry ewolucji</source>
        <translation>Evolution parameters</translation>
    </message>
    <message>
        <source>Przegląd populacji</source>
        <translation>Population overview</translation>
    </message>
    <message>
        <source>Przegląd zupelny</source>
        <translation>Exhaustive search</translation>
    </message>
    <message>
        <source>Heurystyka</source>
        <translation>Heuristic</translation>
    </message>
    <message>
        <source>Hybryda genetyczno-zstępujący</source>
        <translation>Genetic-descent hybrid</translation>
    </message>
    <message>
        <source>Parametry problemu</source>
        <translation>Problem parameters</translation>
    </message>
    <message>
        <source>Liczba zadań [6..20]</source>
        <translation>Number of jobs [6..20]</translation>
    </message>
    <message>
        <source>losuj</source>
        <translation>draw</translation>
    </message>
    <message>
        <source>Wynik</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Czas obliczeń [ s , ms ]</source>
        <translation>Computing time [ s , ms ]</translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>n=11 czas obliczeń od 30 do 60s</source>
        <translation>n=11 computing time 30 to 60s</translation>
    </message>
    <message>
        <source>n=10 czas obliczeń ok 1s</source>
        <translation>n=10 computing time about 1s</translation>
    </message>
    <message>
        <source>n=15 czas obliczeń od 4 do 12 dni</source>
        <translation>n=15 computing time 4 to 12 days</translation>
    </message>
    <message>
        <source>Początkowa liczba osobników :</source>
        <translation>Initial number of individuals :</translation>
    </message>
    <message>
        <source>liczba pokoleń :</source>
        <translation>number of generations :</translation>
    </message>
    <message>
        <source>pula rodzicielska :</source>
        <translation>parent pool :</translation>
    </message>
    <message>
        <source>punkty krzyżowania PMX : </source>
        <translation>PMX crossover points : </translation>
    </message>
    <message>
        <source> prawdopodobieństwo mutacji :</source>
        <translation> mutation probability :</translation>
    </message>
    <message>
        <source>algorytm selekcji  : zmodyfikowana ruletka dyskrymiująca</source>
        <translation>selection algorithm  : modified discriminating roulette</translation>
    </message>
    <message>
        <source>Najlepszy osobnik</source>
        <translation>Best individual</translation>
    </message>
    <message>
        <source>kolejny osobnik (nr. 2)</source>
        <translation>next individual (no. 2)</translation>
    </message>
    <message>
        <source>Najsłabszy osobnik</source>
        <translation>Weakest individual</translation>
    </message>
    <message>
        <source>C H R O M O S O M Y</source>
        <translation>C H R O M O S O M E S</translation>
    </message>
    <message>
        <source>Pula</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Otwórz…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Zapisz wyniki…</source>
        <translation>Save results…</translation>
    </message>
    <message>
        <source>koniec</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>&amp;Badania</source>
        <translation>&amp;Studies</translation>
    </message>
    <message>
        <source>Badanie parametrów…</source>
        <translation>Parameter study…</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Heurystyka, algorytm genetyczny (%1 osobników, %2 pokoleń) i hybryda</source>
        <translation>Heuristic, genetic algorithm (%1 individuals, %2 generations) and hybrid</translation>
    </message>
    <message>
        <source>Przegląd zupełny: wszystkie %1! kolejności zadań</source>
        <translation>Exhaustive search: all %1! job orders</translation>
    </message>
    <message>
        <source>Otwórz instancję</source>
        <translation>Open instance</translation>
    </message>
    <message>
        <source>Instancje (*.json *.txt *.csv)</source>
        <translation>Instances (*.json *.txt *.csv)</translation>
    </message>
    <message>
        <source>Wszystkie pliki (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>instancja.json</source>
        <translation>instance.json</translation>
    </message>
    <message>
        <source>Zapisz instancję</source>
        <translation>Save instance</translation>
    </message>
    <message>
        <source>Instancje JSON (*.json)</source>
        <translation>JSON instances (*.json)</translation>
    </message>
    <message>
        <source>-wyniki.csv</source>
        <translation>-results.csv</translation>
    </message>
    <message>
        <source>wyniki.csv</source>
        <translation>results.csv</translation>
    </message>
    <message>
        <source>Zapisz wyniki</source>
        <translation>Save results</translation>
    </message>
    <message>
        <source>Zbieżność</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Harmonogram</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Instancja</source>
        <translation>Instance</translation>
    </message>
    <message>
        <source>Porównanie metod</source>
        <translation>Method comparison</translation>
    </message>
    <message>
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
</context>
<context>
    <name>sched::TextTableView</name>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>sched::ViewExport</name>
    <message>
        <source>Nie można zapisać pliku „%1”: %2.</source>
        <translation>Cannot save the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Zapisz wykres jako PNG</source>
        <translation>Save chart as PNG</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>nie udało się utworzyć obrazu PNG</source>
        <translation>the PNG image could not be made</translation>
    </message>
    <message>
        <source>Zapisz wykres jako SVG</source>
        <translation>Save chart as SVG</translation>
    </message>
    <message>
        <source>Rysunek SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Zapisz tabelę jako CSV</source>
        <translation>Save table as CSV</translation>
    </message>
    <message>
        <source>Tabela CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
</context>
</TS>
