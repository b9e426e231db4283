#!/usr/bin/python3
"""The program's genetic algorithm scheme written with DEAP.

The same scheme and operators as the program where DEAP can hold them, each
registered in a toolbox as DEAP programs do:
  - initial population: the exchange walk from the identity order (for each
    record, distance k = 1 .. n-1, position m = 0 .. n-k-1: the best order with
    positions m and m+k exchanged becomes the best when a draw in 1 .. n-1
    exceeds n/2; the record is the last candidate), an individual generator
    for tools.initRepeat;
  - parents: pair c mates record c with record 2c+1+u, u uniform in 0 .. H-1
    (H = pool/2), children replace records drawn from 3*pool .. N-1;
  - crossover: PMX on the fixed segment [from, to) (DEAP's cxPartialyMatched
    draws its cut points and repairs by exchanges, which gives other children,
    so the textbook mapping form is written here);
  - mutation: with probability perMille/1000 per pair, genes 1 and 2 of the
    first child and n-2 and n-1 of the second are exchanged;
  - ranking: tools.selBest over the whole population after every generation.
The makespan is computed in Python floats (IEEE double) without rounding to
single precision after every job: Python has no extended precision.
Usage: deap_ga.py --case FILE --population N --generations G --pool M [--seed S]
Prints: evaluations=<E> cpu_seconds=<s> best_cmax=<C>
"""

import argparse
import random
import time

from deap import base, creator, tools


def read_case(path):
    case = {"jobs": [], "a": [], "b": []}
    with open(path) as lines:
        for line in lines:
            words = line.split()
            if not words:
                continue
            if words[0] == "jobs":
                case["n"] = int(words[1])
            elif words[0] == "pmx":
                case["from"], case["to"] = int(words[1]), int(words[2])
            elif words[0] == "mutation":
                case["per_mille"] = int(words[1])
            elif words[0] == "job":
                case["a"].append(float.fromhex(words[1]))
                case["b"].append(float.fromhex(words[2]))
    if len(case["a"]) != case["n"]:
        raise ValueError("job lines do not match the job count")
    return case


def makespan(individual, a, b):
    c = a[individual[0]]
    for j in individual[1:]:
        c = (a[j] - b[j] * c) + c
    return (c,)


class ExchangeWalk:
    """Yields each record's order; the best order carries over between records."""

    def __init__(self, n):
        self.n = n
        self.best = list(range(n))

    def __call__(self):
        n = self.n
        best = self.best
        for k in range(1, n):
            for m in range(n - k):
                candidate = best[:]
                candidate[m], candidate[m + k] = candidate[m + k], candidate[m]
                if random.randint(1, n - 1) > n // 2:
                    best = candidate
        self.best = best
        return candidate


def cx_pmx_fixed(ind1, ind2, cut1, cut2):
    """PMX on [cut1, cut2), in place, as DEAP's crossovers work."""
    parent1, parent2 = ind1[:], ind2[:]
    for child, mine, other in ((ind1, parent1, parent2), (ind2, parent2, parent1)):
        position = {other[q]: q for q in range(cut1, cut2)}
        child[cut1:cut2] = other[cut1:cut2]
        for x in [*range(cut1), *range(cut2, len(child))]:
            gene = child[x]
            while gene in position:
                gene = mine[position[gene]]
            child[x] = gene
    return ind1, ind2


def mut_pair_swap(ind1, ind2, per_mille):
    if random.randrange(1000) < per_mille:
        ind1[1], ind1[2] = ind1[2], ind1[1]
        ind2[-2], ind2[-1] = ind2[-1], ind2[-2]
    return ind1, ind2


def select_pairs(population, pool):
    """(first parent, second parent, slot v, slot w) for each pair."""
    pairs = pool // 2
    size = len(population)
    return [(c, 2 * c + 1 + random.randrange(pairs), random.randrange(3 * pool, size),
             random.randrange(3 * pool, size)) for c in range(pairs)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--case", required=True)
    parser.add_argument("--population", type=int, default=5000)
    parser.add_argument("--generations", type=int, default=20)
    parser.add_argument("--pool", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    case = read_case(options.case)
    random.seed(options.seed)

    creator.create("FitnessMin", base.Fitness, weights=(-1.0,))
    creator.create("Individual", list, fitness=creator.FitnessMin)
    toolbox = base.Toolbox()
    toolbox.register("individual", tools.initIterate, creator.Individual, ExchangeWalk(case["n"]))
    toolbox.register("population", tools.initRepeat, list, toolbox.individual)
    toolbox.register("evaluate", makespan, a=case["a"], b=case["b"])
    toolbox.register("mate", cx_pmx_fixed, cut1=case["from"], cut2=case["to"])
    toolbox.register("mutate", mut_pair_swap, per_mille=case["per_mille"])
    toolbox.register("select", select_pairs, pool=options.pool)

    start = time.process_time()
    evaluations = 0
    population = toolbox.population(n=options.population)
    for individual, fit in zip(population, toolbox.map(toolbox.evaluate, population)):
        individual.fitness.values = fit
    evaluations += len(population)
    population = tools.selBest(population, len(population))
    for _ in range(options.generations):
        matings = toolbox.select(population)
        offspring = []
        for first, second, v, w in matings:
            child_v, child_w = map(toolbox.clone, (population[first], population[second]))
            toolbox.mate(child_v, child_w)
            toolbox.mutate(child_v, child_w)
            del child_v.fitness.values, child_w.fitness.values
            offspring.append((v, child_v))
            offspring.append((w, child_w))
        for (_, child), fit in zip(offspring, toolbox.map(toolbox.evaluate, [child for _, child in offspring])):
            child.fitness.values = fit
        evaluations += len(offspring)
        for slot, child in offspring:
            population[slot] = child
        population = tools.selBest(population, len(population))
    cpu_seconds = time.process_time() - start
    print(f"evaluations={evaluations} cpu_seconds={cpu_seconds:.6f} "
          f"best_cmax={population[0].fitness.values[0]:.9g}")


if __name__ == "__main__":
    main()
