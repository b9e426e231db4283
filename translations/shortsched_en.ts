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
    <name>sched::FileProblemText</name>
    <message>
        <source>nie ma takiego pliku ani folderu</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>przekroczono przydział miejsca na dysku</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>to jest folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>część ścieżki nie jest folderem</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>nazwa jest za długa</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>za dużo poziomów dowiązań symbolicznych</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>plik jest za duży</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>za dużo otwartych plików</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>zasób jest zajęty</source>
        <translation>the resource is busy</translation>
    </message>
    <message>
        <source>plik jest zablokowany przez inny program</source>
        <translation>the file is locked by another program</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku „%1”: %2.</source>
        <translation>Cannot open the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku „%1”: %2.</source>
        <translation>Cannot read the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku „%1”: %2.</source>
        <translation>Cannot write the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Do pliku „%1” zapisuje teraz inne badanie; zaczekaj, aż się skończy.</source>
        <translation>Another study is writing to the file “%1” now; wait until it ends.</translation>
    </message>
    <message>
        <source>Nie można zablokować pliku „%1”: %2.</source>
        <translation>Cannot lock the file “%1”: %2.</translation>
    </message>
    <message>
        <source>„%1” jest folderem, nie plikiem.</source>
        <translation>“%1” is a folder, not a file.</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem (to urządzenie, gniazdo lub potok).</source>
        <translation>“%1” is not a regular file (it is a device, a socket or a pipe).</translation>
    </message>
    <message>
        <source>„%1” jest dowiązaniem do pliku, którego nie ma.</source>
        <translation>“%1” is a link to a file that does not exist.</translation>
    </message>
    <message>
        <source>Plik „%1” jest za duży: może mieć najwyżej %2 bajtów.</source>
        <translation>The file “%1” is too large: it may have at most %2 bytes.</translation>
    </message>
    <message>
        <source>Nie podano nazwy pliku.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>Nie można użyć pliku „%1” (wiersz %2): %3</source>
        <translation>Cannot use the file “%1” (line %2): %3</translation>
    </message>
    <message>
        <source>Nie można użyć pliku „%1”: %2</source>
        <translation>Cannot use the file “%1”: %2</translation>
    </message>
    <message>
        <source>wiersz %1: %2</source>
        <translation>line %1: %2</translation>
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
    <message>
        <source> Rodzaj instancji: %1.</source>
        <translation> Instance kind: %1.</translation>
    </message>
    <message>
        <source> Kolumna r: termin dostępności zadania, przed którym zadanie się nie zaczyna.</source>
        <translation> Column r: the job&apos;s release time, before which it does not start.</translation>
    </message>
    <message>
        <source> Kolumny d i D: okno skracania, wspólne dla wszystkich zadań; p = a − b·(min(max(S, d), D) − d).</source>
        <translation> Columns d and D: the shortening window, common to all jobs; p = a − b·(min(max(S, d), D) − d).</translation>
    </message>
    <message>
        <source> Te dane pochodzą z pliku instancji: pola okna pokazują tylko a i b, a zmiana pól je zachowuje (nowe zadania z „losuj” tworzą instancję podstawową).</source>
        <translation> These data come from the instance file: the window&apos;s fields show only a and b, and editing the fields keeps them (new jobs from “losuj” make a base instance).</translation>
    </message>
</context>
<context>
    <name>sched::OperatorsDialog</name>
    <message>
        <source>Operatory genetyczne</source>
        <translation>Genetic operators</translation>
    </message>
    <message>
        <source>Domyślne</source>
        <translation>Defaults</translation>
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
    <name>sched::RefusalText</name>
    <message>
        <source>{s} „{v}” nie jest liczbą</source>
        <translation>{s} &quot;{v}&quot; is no number</translation>
    </message>
    <message>
        <source>{s} {v} nie jest liczbą</source>
        <translation>{s} {v} is no number</translation>
    </message>
    <message>
        <source>{s} {v} wykracza poza zakres 32-bitowej liczby zmiennoprzecinkowej</source>
        <translation>{s} {v} lies beyond the range of a 32-bit float</translation>
    </message>
    <message>
        <source>{s} musi być {e}, a nie {t}</source>
        <translation>{s} must be {e}, not {t}</translation>
    </message>
    <message>
        <source>{s} musi być liczbą całkowitą, a nie {v}</source>
        <translation>{s} must be a whole number, not {v}</translation>
    </message>
    <message>
        <source>{s} {v} wykracza poza zakres liczb 32-bitowych od −2147483648 do 2147483647</source>
        <translation>{s} {v} lies beyond the 32-bit range -2147483648..2147483647</translation>
    </message>
    <message>
        <source>{s} {v} poza zakresem {lo}–{hi}</source>
        <translation>{s} {v} lies outside {lo}..{hi}</translation>
    </message>
    <message>
        <source>{s} musi być większy od 0</source>
        <translation>{s} must be greater than 0</translation>
    </message>
    <message>
        <source>{s:}brak klucza „{v}”</source>
        <translation>the field &quot;{v}&quot; is missing from {s}</translation>
    </message>
    <message>
        <source>{s:}nieznany klucz „{v}” (znane: {x})</source>
        <translation>unknown field {q} in {s} (known: {x})</translation>
    </message>
    <message>
        <source>liczba zadań to {lo}, a lista „jobs” ma tylko {hi jobs}</source>
        <translation>&quot;jobCount&quot; is {lo} but &quot;jobs&quot; lists only {hi} jobs</translation>
    </message>
    <message>
        <source>lista „jobs” ma {lo jobs}, więcej niż {hi}</source>
        <translation>&quot;jobs&quot; lists {lo} jobs, more than {hi}</translation>
    </message>
    <message>
        <source>wiersz tabeli ma mieć tyle pól, co nagłówek ({lo fields}); ten ma {hi}</source>
        <translation>a line of the table holds as many fields as its header ({lo fields}); this one holds {hi}</translation>
    </message>
    <message>
        <source>wiersz tabeli ma mieć dwie liczby, czas bazowy a i współczynnik b („a b”); ten ma {hi fields}</source>
        <translation>a line of the table holds two numbers, a base time and a rate (&quot;a b&quot;); this one holds {hi fields}</translation>
    </message>
    <message>
        <source>więcej niż {hi} zadań</source>
        <translation>more than {hi} jobs</translation>
    </message>
    <message>
        <source>tabela ma {v jobs}; instancja ma od {lo} do {hi} zadań</source>
        <translation>the table lists {v jobs}; an instance has {lo} to {hi}</translation>
    </message>
    <message>
        <source>plik jest pusty: brak zadań</source>
        <translation>the file is empty: no jobs</translation>
    </message>
    <message>
        <source>dane binarne (bajt {v}), to nie jest plik instancji</source>
        <translation>binary data (byte {v}), not an instance file</translation>
    </message>
    <message>
        <source>plik ma {lo} bajtów, a plik instancji może mieć najwyżej {hi}</source>
        <translation>the file has {lo} bytes, more than the {hi} an instance file may have</translation>
    </message>
    <message>
        <source>{s}: {x}</source>
        <translation>{s}: {x}</translation>
    </message>
    <message>
        <source>niepoprawna składnia JSON ({x})</source>
        <translation>not valid JSON: {x}</translation>
    </message>
    <message>
        <source>liczba {v} jest za duża dla każdego typu liczbowego</source>
        <translation>the number {v} is too large for any number type</translation>
    </message>
    <message>
        <source>klucz „{v}” występuje dwa razy w jednym obiekcie</source>
        <translation>the key {q} appears twice in one object</translation>
    </message>
    <message>
        <source>więcej niż {hi} wartości</source>
        <translation>more than {hi} values</translation>
    </message>
    <message>
        <source>zagnieżdżenie głębsze niż {hi} poziomów</source>
        <translation>nesting deeper than {hi} levels</translation>
    </message>
    <message>
        <source>liczby {v} nie da się odczytać jako liczby</source>
        <translation>the number {v} cannot be read as a number</translation>
    </message>
    <message>
        <source>obiekt ma więcej niż {hi} kluczy</source>
        <translation>an object with more than {hi} keys</translation>
    </message>
    <message>
        <source>{v} nie jest liczbą całkowitą</source>
        <translation>{v} is not a whole number</translation>
    </message>
    <message>
        <source>{v} poza zakresem od {lo} do {hi}</source>
        <translation>{v} lies outside {lo} to {hi}</translation>
    </message>
    <message>
        <source>ziarno {v} nie jest liczbą całkowitą od 0 do 2^64 − 1</source>
        <translation>{v} is not a whole number from 0 to 2^64 - 1</translation>
    </message>
    <message>
        <source>nieznany klucz „{v}”</source>
        <translation>unknown key {q}</translation>
    </message>
    <message>
        <source>musi być obiektem JSON {...}</source>
        <translation>must be a JSON object</translation>
    </message>
    <message>
        <source>brak klucza „jobCounts” (liczby zadań)</source>
        <translation>&quot;jobCounts&quot; is missing</translation>
    </message>
    <message>
        <source>liczba zadań {v} poza zakresem {lo}–{hi}</source>
        <translation>{v} lies outside {lo} to {hi}</translation>
    </message>
    <message>
        <source>plik jest pusty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>lista wartości jest pusta</source>
        <translation>the list of values is empty</translation>
    </message>
    <message>
        <source>configurations: siatka ma więcej niż {hi} konfiguracji</source>
        <translation>configurations: the grid has more than {hi} configurations</translation>
    </message>
    <message>
        <source>configurations: lista ma {lo} konfiguracji, więcej niż {hi}</source>
        <translation>configurations: the list has {lo} configurations, more than {hi}</translation>
    </message>
    <message>
        <source>badanie miałoby {lo} instancji, więcej niż {hi}</source>
        <translation>the study would have {lo} instances, more than {hi}</translation>
    </message>
    <message>
        <source>musi być większy od 0</source>
        <translation>must be above 0</translation>
    </message>
    <message>
        <source>musi być tekstem</source>
        <translation>must be a text</translation>
    </message>
    <message>
        <source>musi mieć wartość true albo false</source>
        <translation>must be true or false</translation>
    </message>
    <message>
        <source>musi być listą nazw metod</source>
        <translation>must be a list of method names</translation>
    </message>
    <message>
        <source>nieznana metoda {v} (znane: ga, hybrid, heuristic, optimum)</source>
        <translation>unknown method {v} (known: ga, hybrid, heuristic, optimum)</translation>
    </message>
    <message>
        <source>potrzebna jest metoda „ga” albo „hybrid”</source>
        <translation>needs &quot;ga&quot; or &quot;hybrid&quot;</translation>
    </message>
    <message>
        <source>brak listy instancji</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>musi być listą z co najmniej jednym wpisem</source>
        <translation>must be a list with an entry</translation>
    </message>
    <message>
        <source>{s} {v} nie może być ujemny</source>
        <translation>{s} {v} cannot be negative</translation>
    </message>
    <message>
        <source>początek skracania d nie może leżeć za końcem skracania D</source>
        <translation>the shortening start d cannot lie beyond the shortening end D</translation>
    </message>
    <message>
        <source>okno przyjmuje od {lo} do {hi} zadań, a ta instancja ma {v jobs}; przyjmie ją shortsched-cli</source>
        <translation>the window takes {lo} to {hi} jobs, this instance has {v}; shortsched-cli takes it</translation>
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
    <message>
        <source> Rodzaj instancji: %1.</source>
        <translation> Instance kind: %1.</translation>
    </message>
    <message>
        <source> Zadanie nie zaczyna się przed swoim terminem dostępności r: S = max(C poprzedniego, r); zakreskowany odcinek to bezczynność maszyny.</source>
        <translation> A job does not start before its release time r: S = max(C of the previous job, r); a hatched stretch is the machine&apos;s idle time.</translation>
    </message>
    <message>
        <source> Skracanie działa tylko między liniami d i D: p = a − b·(min(max(S, d), D) − d).</source>
        <translation> Shortening acts only between the lines d and D: p = a − b·(min(max(S, d), D) − d).</translation>
    </message>
    <message>
        <source> Poza wykresem, daleko za końcem harmonogramu: %1.</source>
        <translation> Off the chart, far beyond the end of the schedule: %1.</translation>
    </message>
    <message>
        <source>bezczynność przed zadaniem %1</source>
        <translation>idle time before job %1</translation>
    </message>
    <message>
        <source>%1: maszyna czeka od %2 do %3 (%4) na termin dostępności r = %3 zadania %5 (numer w kolejności %6)</source>
        <translation>%1: the machine waits from %2 to %3 (%4) for the release time r = %3 of job %5 (number in the order %6)</translation>
    </message>
</context>
<context>
    <name>sched::StudyCharts</name>
    <message>
        <source>Hybryda</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>Brak wyników. Ustaw badanie po lewej i kliknij „%1”: wykres pojawi się po pierwszych przebiegach.</source>
        <translation>No results. Set up the study on the left and click “%1”: the chart appears after the first runs.</translation>
    </message>
    <message>
        <source>Badanie trwa: wykres pojawi się po pierwszych przebiegach.</source>
        <translation>The study is running: the chart appears after the first runs.</translation>
    </message>
    <message>
        <source>Badanie nie obejmuje GA ani hybrydy: zaznacz jedną z tych metod i uruchom badanie ponownie.</source>
        <translation>The study includes neither the GA nor the hybrid: tick one of these methods and run the study again.</translation>
    </message>
    <message>
        <source>%1: mediana %2 %, kwartyle %3–%4 %, od %5 do %6 % (%7 przebiegów)</source>
        <translation>%1: median %2 %, quartiles %3–%4 %, from %5 to %6 % (%7 runs)</translation>
    </message>
    <message>
        <source>Żaden przebieg %1 nie dał wyniku: brak odchyleń do pokazania.</source>
        <translation>No run of %1 gave a result: no gaps to show.</translation>
    </message>
    <message>
        <source>Odchylenie liczy się względem optimum: zaznacz metodę „%1” i uruchom badanie ponownie.</source>
        <translation>The gap is measured against the optimum: tick the method “%1” and run the study again.</translation>
    </message>
    <message>
        <source>Konfiguracja (kolory jak w legendzie)</source>
        <translation>Configuration (colours as in the legend)</translation>
    </message>
    <message>
        <source>Odchylenie od optimum [%]</source>
        <translation>Gap to the optimum [%]</translation>
    </message>
    <message>
        <source>Przebieg pokoleń nie został zapisany. Zaznacz „%1” i uruchom badanie ponownie.</source>
        <translation>The course of the generations was not recorded. Tick “%1” and run the study again.</translation>
    </message>
    <message>
        <source>%1: średni najlepszy Cmax w kolejnych pokoleniach</source>
        <translation>%1: mean best Cmax generation by generation</translation>
    </message>
    <message>
        <source>Pokolenie (0: populacja początkowa)</source>
        <translation>Generation (0: initial population)</translation>
    </message>
    <message>
        <source>Średni najlepszy Cmax</source>
        <translation>Mean best Cmax</translation>
    </message>
    <message>
        <source>Wykres jest pusty: nie zapisano pliku %1.</source>
        <translation>The chart is empty: the file %1 was not saved.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>Cannot save the file %1: %2</translation>
    </message>
    <message>
        <source>Nie można utworzyć obrazu PNG dla %1</source>
        <translation>Cannot make the PNG image for %1</translation>
    </message>
    <message>
        <source>Nie można utworzyć rysunku SVG dla %1</source>
        <translation>Cannot make the SVG drawing for %1</translation>
    </message>
    <message>
        <source>Odchylenie od optimum lub od najlepszej znalezionej wartości [%]</source>
        <translation>Gap to the optimum or to the best value found [%]</translation>
    </message>
</context>
<context>
    <name>sched::StudyCloseQuestion</name>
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
    <name>sched::StudyTableModel</name>
    <message>
        <source>★ najlepsza</source>
        <translation>★ best</translation>
    </message>
    <message>
        <source>odniesienie</source>
        <translation>reference</translation>
    </message>
    <message>
        <source>Najmniejsza średnia swojej metody (remisy oznaczone wszystkie)</source>
        <translation>The smallest mean of its method (all ties marked)</translation>
    </message>
    <message>
        <source>Z tą konfiguracją porównuje się pozostałe</source>
        <translation>The other configurations are compared with this one</translation>
    </message>
    <message>
        <source>p = %1; par: %2, różnych od zera: %3; %4</source>
        <translation>p = %1; pairs: %2, non-zero: %3; %4</translation>
    </message>
    <message>
        <source>rozkład dokładny</source>
        <translation>exact distribution</translation>
    </message>
    <message>
        <source>przybliżenie normalne</source>
        <translation>normal approximation</translation>
    </message>
    <message>
        <source> po przebiegach tej konfiguracji i metody (zadania × powtórzenia)</source>
        <translation> over the runs of this configuration and method (instances × repetitions)</translation>
    </message>
    <message>
        <source>odstępu od optimum w procentach, 100 · (Cmax − optimum) / optimum, gdzie optimum to Cmax przeszukiwania wyczerpującego na tym samym zadaniu</source>
        <translation>of the gap to the optimum in percent, 100 · (Cmax − optimum) / optimum, where the optimum is the exhaustive search Cmax on the same instance</translation>
    </message>
    <message>
        <source>Numer konfiguracji (od 0, jak w pliku wyników); jej ustawienia w kolumnach po prawej i w podpowiedzi komórki</source>
        <translation>Configuration number (from 0, as in the results file); its settings in the columns on the right and in the cell tooltip</translation>
    </message>
    <message>
        <source>Metoda wierszy: GA (algorytm genetyczny) albo hybryda (GA z lokalnym spadkiem); przełącznik nad tabelą wybiera metodę</source>
        <translation>Method of the rows: GA (genetic algorithm) or hybrid (GA with local descent); the switch above the table chooses the method</translation>
    </message>
    <message>
        <source>Średnia </source>
        <translation>Mean </translation>
    </message>
    <message>
        <source>; 0 = zawsze optimum</source>
        <translation>; 0 = always the optimum</translation>
    </message>
    <message>
        <source>Odsetek przebiegów, w których metoda osiągnęła optimum (Cmax równy Cmax przeszukiwania wyczerpującego), w procentach</source>
        <translation>Share of runs in which the method reached the optimum (Cmax equal to the exhaustive search Cmax), in percent</translation>
    </message>
    <message>
        <source>odstępów od optimum</source>
        <translation>gaps to the optimum</translation>
    </message>
    <message>
        <source>konfiguracji %1 tej samej metody (najlepszej; przy remisie tej o najniższym numerze)</source>
        <translation>configuration %1 of the same method (the best; on a tie the lowest number)</translation>
    </message>
    <message>
        <source>najlepszej konfiguracji tej samej metody (przy remisie tej o najniższym numerze)</source>
        <translation>the best configuration of the same method (on a tie the lowest number)</translation>
    </message>
    <message>
        <source>p-wartość dwustronnego testu Wilcoxona dla par: %1 tej konfiguracji wobec %2, w parach (zadanie, powtórzenie), które mają obie. Małe p (np. poniżej %3): różnica raczej nieprzypadkowa. „odniesienie”: konfiguracja, z którą się porównuje</source>
        <translation>p-value of the two-sided Wilcoxon signed-rank test: %1 of this configuration against %2, in the pairs (instance, repetition) that have both. A small p (e.g. below %3): the difference is unlikely to be chance. “reference”: the configuration compared with</translation>
    </message>
    <message>
        <source>★: najmniejszy średni odstęp od optimum wśród konfiguracji tej metody; wszystkie równe najmniejszemu są oznaczone</source>
        <translation>★: the smallest mean gap to the optimum among this method&apos;s configurations; all equal to the smallest are marked</translation>
    </message>
    <message>
        <source>★: najmniejszy średni Cmax wśród konfiguracji tej metody (optimum nie liczono); wszystkie równe najmniejszemu są oznaczone</source>
        <translation>★: the smallest mean Cmax among this method&apos;s configurations (the optimum was not computed); all equal to the smallest are marked</translation>
    </message>
    <message>
        <source>Przebiegi z wynikiem tej metody (bez zakończonych błędem obliczeń)</source>
        <translation>Runs with a result of this method (without those ended by a computing error)</translation>
    </message>
    <message>
        <source>Średni Cmax</source>
        <translation>Mean Cmax</translation>
    </message>
    <message>
        <source>Odchylenie standardowe (z próby) Cmax</source>
        <translation>Sample standard deviation of Cmax</translation>
    </message>
    <message>
        <source>Największy Cmax</source>
        <translation>Largest Cmax</translation>
    </message>
    <message>
        <source>Odchylenie standardowe (z próby) </source>
        <translation>Sample standard deviation </translation>
    </message>
    <message>
        <source>Najmniejsza wartość </source>
        <translation>Smallest value </translation>
    </message>
    <message>
        <source>Największa wartość </source>
        <translation>Largest value </translation>
    </message>
    <message>
        <source>Średni czas przebiegu (GA i hybryda) w sekundach</source>
        <translation>Mean run time (GA and hybrid) in seconds</translation>
    </message>
    <message>
        <source>hybryda</source>
        <translation>hybrid</translation>
    </message>
    <message>
        <source>Konf.</source>
        <translation>Conf.</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Odstęp % śr.</source>
        <translation>Gap % mean</translation>
    </message>
    <message>
        <source>Optimum %</source>
        <translation>Optimum %</translation>
    </message>
    <message>
        <source>p (Wilcoxon)</source>
        <translation>p (Wilcoxon)</translation>
    </message>
    <message>
        <source>Najlepsza</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Przebiegi</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Cmax śr.</source>
        <translation>Cmax mean</translation>
    </message>
    <message>
        <source>Cmax odch.</source>
        <translation>Cmax std.</translation>
    </message>
    <message>
        <source>Cmax min</source>
        <translation>Cmax min</translation>
    </message>
    <message>
        <source>Cmax mediana</source>
        <translation>Cmax median</translation>
    </message>
    <message>
        <source>Cmax maks.</source>
        <translation>Cmax max</translation>
    </message>
    <message>
        <source>Odstęp % odch.</source>
        <translation>Gap % std.</translation>
    </message>
    <message>
        <source>Odstęp % min</source>
        <translation>Gap % min</translation>
    </message>
    <message>
        <source>Odstęp % mediana</source>
        <translation>Gap % median</translation>
    </message>
    <message>
        <source>Odstęp % maks.</source>
        <translation>Gap % max</translation>
    </message>
    <message>
        <source>Czas śr. [s]</source>
        <translation>Mean time [s]</translation>
    </message>
</context>
<context>
    <name>sched::StudyWindow</name>
    <message>
        <source>nazwa „%1”</source>
        <translation>name “%1”</translation>
    </message>
    <message>
        <source>lista konfiguracji (%1; wpisane wartości zastąpią ją siatką)</source>
        <translation>list of configurations (%1; values typed in replace it with a grid)</translation>
    </message>
    <message>
        <source>bez nazwy</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>zadania zapisane w pliku: %1</source>
        <translation>instances stored in the file: %1</translation>
    </message>
    <message>
        <source>pliki zadań: %1</source>
        <translation>instance files: %1</translation>
    </message>
    <message>
        <source>losowe zadania: po %1 dla n = %2, zakresy %3, ziarno %4</source>
        <translation>random instances: %1 each for n = %2, ranges %3, seed %4</translation>
    </message>
    <message>
        <source>Zachowano z wczytanego pliku: %1.</source>
        <translation>Kept from the loaded file: %1.</translation>
    </message>
    <message>
        <source>przebieg</source>
        <translation>run</translation>
    </message>
    <message>
        <source>przebiegi</source>
        <translation>runs</translation>
    </message>
    <message>
        <source>przebiegów</source>
        <translation>runs</translation>
    </message>
    <message>
        <source>Nic nie zapisano: popraw wartości opisane przy polach.</source>
        <translation>Nothing was saved: correct the values described at the fields.</translation>
    </message>
    <message>
        <source>Badanie parametrów</source>
        <translation>Parameter study</translation>
    </message>
    <message>
        <source>Ustawienia algorytmu (lista „500, 750, 1000” lub zakres „0:50:25”; puste: jak w oknie)</source>
        <translation>Algorithm settings (a list “500, 750, 1000” or a range “0:50:25”; empty: as in the window)</translation>
    </message>
    <message>
        <source>Wielkość populacji</source>
        <translation>Population size</translation>
    </message>
    <message>
        <source>Liczba pokoleń</source>
        <translation>Number of generations</translation>
    </message>
    <message>
        <source>Pula rodzicielska</source>
        <translation>Parent pool</translation>
    </message>
    <message>
        <source>PMX od</source>
        <translation>PMX from</translation>
    </message>
    <message>
        <source>PMX do</source>
        <translation>PMX to</translation>
    </message>
    <message>
        <source>Mutacja [‰]</source>
        <translation>Mutation [‰]</translation>
    </message>
    <message>
        <source>Zadania</source>
        <translation>Instances</translation>
    </message>
    <message>
        <source>bieżące zadanie z okna głównego</source>
        <translation>the current instance of the main window</translation>
    </message>
    <message>
        <source>losowe zadania:</source>
        <translation>random instances:</translation>
    </message>
    <message>
        <source>po</source>
        <translation>count</translation>
    </message>
    <message>
        <source>dla n =</source>
        <translation>for n =</translation>
    </message>
    <message>
        <source>zakresy</source>
        <translation>ranges</translation>
    </message>
    <message>
        <source>ziarno</source>
        <translation>seed</translation>
    </message>
    <message>
        <source>Przebiegi</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Powtórzenia</source>
        <translation>Repetitions</translation>
    </message>
    <message>
        <source>Ziarno badania</source>
        <translation>Study seed</translation>
    </message>
    <message>
        <source>hybryda</source>
        <translation>hybrid</translation>
    </message>
    <message>
        <source>heurystyka</source>
        <translation>heuristic</translation>
    </message>
    <message>
        <source>optimum</source>
        <translation>optimum</translation>
    </message>
    <message>
        <source>Metody</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>zapisuj przebieg pokoleń (zbieżność)</source>
        <translation>record the generations (convergence)</translation>
    </message>
    <message>
        <source>Wątki</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>Tych części wczytanego badania edytor nie pokazuje; zapis zachowuje je bez zmian.</source>
        <translation>The editor does not show these parts of the loaded study; saving keeps them unchanged.</translation>
    </message>
    <message>
        <source>Wczytaj…</source>
        <translation>Load…</translation>
    </message>
    <message>
        <source>Zapisz…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Uruchom</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tabela CSV…</source>
        <translation>CSV table…</translation>
    </message>
    <message>
        <source>Wykres PNG…</source>
        <translation>PNG chart…</translation>
    </message>
    <message>
        <source>Wykres SVG…</source>
        <translation>SVG chart…</translation>
    </message>
    <message>
        <source>Przebieg to jedna konfiguracja na jednym zadaniu w jednym powtórzeniu. Każdy liczy wszystkie zaznaczone metody (heurystykę i optimum raz na zadanie), więc metody nie mnożą przebiegów.</source>
        <translation>A run is one configuration on one instance in one repetition. Each computes all the ticked methods (the heuristic and the optimum once per instance), so the methods do not multiply the runs.</translation>
    </message>
    <message>
        <source>Konfiguracje</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <source>Odstęp od optimum</source>
        <translation>Gap to the optimum</translation>
    </message>
    <message>
        <source>Zbieżność</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Eksport:</source>
        <translation>Export:</translation>
    </message>
    <message>
        <source>jak w oknie: %1</source>
        <translation>as in the window: %1</translation>
    </message>
    <message>
        <source>z wczytanej listy konfiguracji</source>
        <translation>from the loaded list of configurations</translation>
    </message>
    <message>
        <source>Wczytaj badanie</source>
        <translation>Load study</translation>
    </message>
    <message>
        <source>Badania (*.json);;Wszystkie pliki (*)</source>
        <translation>Studies (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Wczytano %1</source>
        <translation>Loaded %1</translation>
    </message>
    <message>
        <source>Badania (*.json)</source>
        <translation>Studies (*.json)</translation>
    </message>
    <message>
        <source>Zapisz badanie</source>
        <translation>Save study</translation>
    </message>
    <message>
        <source>Zapisano %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>Zapisz badanie przed uruchomieniem</source>
        <translation>Save the study before running it</translation>
    </message>
    <message>
        <source>Zapisz zmienione badanie pod nową nazwą (wyniki w %1 należą do badania sprzed zmian)</source>
        <translation>Save the changed study under a new name (the results in %1 belong to the study before the changes)</translation>
    </message>
    <message>
        <source>Wyniki: %1</source>
        <translation>Results: %1</translation>
    </message>
    <message>
        <source>Anulowano: zachowano %1 z %2 przebiegów w %3; ponowne uruchomienie dokończy badanie.</source>
        <translation>Cancelled: %1 of %2 runs kept in %3; running again completes the study.</translation>
    </message>
    <message>
        <source>Zakończono: %1 przebiegów (%2 wcześniej zapisanych), wyniki w %3.</source>
        <translation>Finished: %1 runs (%2 saved before), results in %3.</translation>
    </message>
    <message>
        <source>Zapisz tabelę</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>Zapisz wykres jako SVG</source>
        <translation>Save chart as SVG</translation>
    </message>
    <message>
        <source>Zapisz wykres jako PNG</source>
        <translation>Save chart as PNG</translation>
    </message>
    <message>
        <source>Metoda, której konfiguracje pokazuje tabela</source>
        <translation>The method whose configurations the table shows</translation>
    </message>
    <message>
        <source>&amp;Metoda w tabeli:</source>
        <translation>&amp;Method in the table:</translation>
    </message>
    <message>
        <source>%1 × %2 × %3 = %4 %5 (konfiguracje × zadania × powtórzenia)</source>
        <translation>%1 × %2 × %3 = %4 %5 (configurations × instances × repetitions)</translation>
    </message>
    <message>
        <source>Liczba przebiegów: nieznana, dopóki ustawienia badania są błędne</source>
        <translation>Number of runs: unknown while the study settings are wrong</translation>
    </message>
    <message>
        <source>Przebiegi: %1 z %2</source>
        <translation>Runs: %1 of %2</translation>
    </message>
    <message>
        <source> · pozostało ok. %1</source>
        <translation> · about %1 left</translation>
    </message>
    <message>
        <source>Zapisz raport</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Raport…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Raport HTML z wyników: tabele z testami, wykresy, wpływ ustawień, badanie i polecenia</source>
        <translation>HTML report of the results: tables with tests, plots, effects of the settings, the study and the commands</translation>
    </message>
    <message>
        <source>Rodzaj losowych instancji: a i b losowane jak „losuj”, terminy dostępności r i okno skracania [d, D] jako ułamki sumy czasów bazowych Σa.</source>
        <translation>Kind of the random instances: a and b drawn as “losuj” draws them, release times r and the shortening window [d, D] as fractions of the sum of base times Σa.</translation>
    </message>
    <message>
        <source>r losowane równomiernie z [0, ułamek · Σa]</source>
        <translation>r drawn uniformly from [0, fraction · Σa]</translation>
    </message>
    <message>
        <source>d = ułamek · Σa (puste: 0)</source>
        <translation>d = fraction · Σa (empty: 0)</translation>
    </message>
    <message>
        <source>D = ułamek · Σa (puste: bez końca)</source>
        <translation>D = fraction · Σa (empty: no end)</translation>
    </message>
    <message>
        <source>b zależne od a (skorelowane)</source>
        <translation>b follows a (correlated)</translation>
    </message>
    <message>
        <source>rodzaj</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>r do</source>
        <translation>r up to</translation>
    </message>
    <message>
        <source>· Σa</source>
        <translation>· Σa</translation>
    </message>
    <message>
        <source>Diagram CD wymaga co najmniej dwóch konfiguracji z wynikami na tych samych zadaniach.</source>
        <translation>The CD diagram needs at least two configurations with results on the same instances.</translation>
    </message>
    <message>
        <source>Zapisz diagram CD</source>
        <translation>Save the CD diagram</translation>
    </message>
    <message>
        <source>Nie można utworzyć obrazu PNG dla %1</source>
        <translation>Cannot make the PNG image for %1</translation>
    </message>
    <message>
        <source>Krzyżowanie</source>
        <translation>Crossover</translation>
    </message>
    <message>
        <source>Operator mutacji</source>
        <translation>Mutation operator</translation>
    </message>
    <message>
        <source>Selekcja</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Turniej k</source>
        <translation>Tournament k</translation>
    </message>
    <message>
        <source>Lista operatorów oddzielonych przecinkami, np. „%1”:</source>
        <translation>A list of operators separated by commas, e.g. “%1”:</translation>
    </message>
    <message>
        <source>Liczba kandydatów turnieju; działa tylko przy selekcji „tournament”.</source>
        <translation>The number of tournament candidates; it only acts with the “tournament” selection.</translation>
    </message>
    <message>
        <source>Diagram CD…</source>
        <translation>CD diagram…</translation>
    </message>
    <message>
        <source>Diagram krytycznej różnicy (test Friedmana, Nemenyi, α = 0,05) dla metody w tabeli, jako SVG lub PNG</source>
        <translation>Critical-difference diagram (Friedman test, Nemenyi, α = 0.05) of the table&apos;s method, as SVG or PNG</translation>
    </message>
    <message>
        <source> i %1 więcej</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Odchylenie liczone od najlepszej znalezionej wartości (dokładne optimum poza zasięgiem) na %1 z %2 zadań: %3</source>
        <translation>Gap to the best value found (the exact optimum out of reach) on %1 of %2 instances: %3</translation>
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
        <translation>Time [ s , ms ]</translation>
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
        <translation>generations :</translation>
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
    <message>
        <source>Operatory genetyczne…</source>
        <translation>Genetic operators…</translation>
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
<context>
    <name>sched::ViewWords</name>
    <message>
        <source>Heurystyka</source>
        <translation>Heuristic</translation>
    </message>
    <message>
        <source>AG: najlepszy osobnik</source>
        <translation>GA: best individual</translation>
    </message>
    <message>
        <source>AG: kolejny osobnik (nr. 2)</source>
        <translation>GA: next individual (no. 2)</translation>
    </message>
    <message>
        <source>AG: pula</source>
        <translation>GA: pool</translation>
    </message>
    <message>
        <source>AG: najsłabszy osobnik</source>
        <translation>GA: weakest individual</translation>
    </message>
    <message>
        <source>Hybryda genetyczno-zstępująca</source>
        <translation>Genetic-descent hybrid</translation>
    </message>
    <message>
        <source>Optimum (przegląd zupełny)</source>
        <translation>Optimum (exhaustive search)</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Instancja</source>
        <translation>Instance</translation>
    </message>
    <message>
        <source>Luka [%]</source>
        <translation>Gap [%]</translation>
    </message>
    <message>
        <source>Odniesienie</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Kolejność</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Czas [s]</source>
        <translation>Time [s]</translation>
    </message>
    <message>
        <source>Najlepszy</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>(bieżąca)</source>
        <translation>(current)</translation>
    </message>
    <message>
        <source>(inna)</source>
        <translation>(other)</translation>
    </message>
    <message>
        <source>optimum</source>
        <translation>optimum</translation>
    </message>
    <message>
        <source>najlepszy znany</source>
        <translation>best known</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Nr w kolejnościach</source>
        <translation>Number in the orders</translation>
    </message>
    <message>
        <source>Pola</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>b w setnych</source>
        <translation>b in hundredths</translation>
    </message>
    <message>
        <source>Miejsce w kolejności heurystyki</source>
        <translation>Place in the heuristic&apos;s order</translation>
    </message>
    <message>
        <source>Rodzaj instancji</source>
        <translation>Instance kind</translation>
    </message>
    <message>
        <source>podstawowy</source>
        <translation>base</translation>
    </message>
    <message>
        <source>terminy dostępności</source>
        <translation>release times</translation>
    </message>
    <message>
        <source>ograniczone skracanie</source>
        <translation>bounded shortening</translation>
    </message>
    <message>
        <source>terminy dostępności + ograniczone skracanie</source>
        <translation>release times + bounded shortening</translation>
    </message>
</context>
</TS>
