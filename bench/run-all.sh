#!/usr/bin/env bash
# Runs every benchmark with the arguments its section of bench/README.md gives, three runs of
# each one after the other, each run's output into a file of its own, then prints the summary of
# every line of every benchmark: the program's time, the window's as seen, the bare read's, the
# floor's and the ratios of the program and of the window as seen to the floor, then, where a
# benchmark gives them, its least (the floor of its reads plus its texts on show drawn from their
# glyph runs, plus the window opened with no rows for a window its user opens) and the window as
# seen to it, the least's parts beyond the floor, the idiomatic Qt peer and Brixo as seen to it,
# and the grid's paints a click, each as the range over the runs. A window's line is judged by its
# figure as seen.
#
#   bench/run-all.sh [--build DIR] [--out DIR] [--runs N] [--small] [NAME...]
#
#   --build DIR  the build folder (default: build, beside bench/)
#   --out DIR    where the outputs go (default: DIR/bench-runs/<date and time>); a benchmark that
#                lays out an office of products keeps it in OUT/offices/NAME, so that its later
#                runs reuse it
#   --runs N     runs of each benchmark (default 3)
#   --small      small sizes, to check that every benchmark runs (not for figures)
#   NAME...      only these benchmarks (e.g. movements_bench returns_bench)
#
# The summary is also written to OUT/summary.md; `bench/run-all.sh --summary OUT` prints it
# again from the outputs already there. Take figures only on a quiet machine: no build, no test,
# no other benchmark running.
set -euo pipefail

cartella=$(cd "$(dirname "$0")/.." && pwd)
build="$cartella/build"
out=""
runs=3
piccolo=0
solo=()
riassunto=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --small) piccolo=1; shift ;;
    --summary) riassunto=$2; shift 2 ;;
    -h|--help) sed -n '2,22p' "$0"; exit 0 ;;
    -*) echo "run-all.sh: unknown option $1" >&2; exit 2 ;;
    *) solo+=("$1"); shift ;;
  esac
done

# Prints the table of every line over the runs of OUT's outputs.
summary() {
  python3 - "$1" <<'EOF'
import os, re, sys

cartella = sys.argv[1]
# The columns of a benchmark's table, by their headings (outputs of before the column "as seen"
# have none of it).
# The least (the floor plus the texts on show drawn from their glyph runs, plus the window opened
# with no rows where the benchmark times it), its parts beyond the floor, the idiomatic Qt peer
# and the grid's paints a click come in columns of their own where a table has them; the table of the grids'
# paints after each gesture, printed at a benchmark's end, has a line for each gesture's name.
colonne = {"Brixo ms": "brixo", "as seen ms": "visto", "bare ms": "nuda", "floor ms": "pavimento",
           "Brixo ÷ floor": "rapporto", "as seen ÷ floor": "rapportoVisto", "least ms": "minimo",
           "as seen ÷ least": "rapportoMinimo", "least's glyphs ms": "glifi", "least's empty ms": "vuota",
           "peer ms": "pari", "Brixo ÷ peer": "rapportoPari",
           "paints/click": "dipinti"}
uscite = [f for f in os.listdir(cartella) if re.match(r".+\.\d+\.txt$", f)]
nomi = sorted({f.rsplit(".", 2)[0] for f in uscite})
ordine_file = os.path.join(cartella, "order.txt")
if os.path.exists(ordine_file):
    dati = [l.strip() for l in open(ordine_file) if l.strip()]
    nomi = [n for n in dati if n in nomi] + [n for n in nomi if n not in dati]
uscite.sort(key=lambda f: (nomi.index(f.rsplit(".", 2)[0]), int(f.rsplit(".", 2)[1])))

def celle(l):
    return [x.strip() for x in l.strip().strip("|").split("|")]

righe = {}  # (benchmark, line) -> {column: figure} of each run, in the order first met
for f in uscite:
    nome = f.rsplit(".", 2)[0]
    testata = None
    for l in open(os.path.join(cartella, f), encoding="utf-8", errors="replace"):
        l = l.rstrip("\n")
        if l.startswith("| line |"):
            testata = celle(l)
        elif testata and l.startswith("|") and not l.startswith("|---"):
            c = celle(l)
            if len(c) == len(testata):
                righe.setdefault((nome, c[0]), []).append(
                    {colonne[t]: x for t, x in zip(testata, c) if t in colonne})
        elif not l.startswith("|"):
            testata = None

def numero(x):
    try:
        return float(x.rstrip("x"))
    except (ValueError, AttributeError):
        return None

def intervallo(valori, suffisso="", intero=False):
    v = [numero(x) for x in valori]
    v = [x for x in v if x is not None]
    if not v:
        return "-"
    def f(x):
        if intero:
            return "%d" % x
        if suffisso:
            return "%.2f" % x
        return ("%.4f" if x < 0.1 else "%.3f" if x < 1 else "%.2f" if x < 100 else "%.1f") % x
    lo, hi = min(v), max(v)
    return (f(lo) if lo == hi else f(lo) + "-" + f(hi)) + suffisso

print("| benchmark | line | Brixo ms | as seen ms | bare ms | floor ms | Brixo ÷ floor | as seen ÷ floor "
      "| least ms | as seen ÷ least | least's glyphs ms | least's empty ms | peer ms | Brixo ÷ peer | paints/click "
      "| runs |")
print("|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
for (nome, riga), v in righe.items():
    def col(k, suffisso="", intero=False):
        return intervallo([x.get(k) for x in v], suffisso, intero)
    print("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %d |" % (
        nome, riga, col("brixo"), col("visto"), col("nuda"), col("pavimento"), col("rapporto", "x"),
        col("rapportoVisto", "x"), col("minimo"), col("rapportoMinimo", "x"), col("glifi"), col("vuota"),
        col("pari"), col("rapportoPari", "x"),
        col("dipinti", intero=True), len(v)))
EOF
}

if [ -n "$riassunto" ]; then
  summary "$riassunto"
  exit 0
fi

[ -d "$build/bench" ] || { echo "run-all.sh: no benchmarks in $build/bench (build them first)" >&2; exit 1; }
[ -n "$out" ] || out="$build/bench-runs/$(date +%Y%m%d-%H%M%S)"
# Absolute: a benchmark given its office folder resolves a relative one from its own data folder.
out=$(realpath -m "$out")
mkdir -p "$out/offices"

# Each benchmark: its program under build/bench, its arguments for the figures and for --small.
# OFFICE stands for its folder of products in OUT/offices (kept from run to run).
benchmarks=(
  "velodrin/velodrin_bench||500 2 500"
  "reports/reports_bench||500"
  "engine/engine_bench|200 10 2000 OFFICE|200 9 300 OFFICE"
  "clients/clients_bench||300 5"
  "clients/clients_lists_bench||3000 3"
  "products/products_bench|200 10 30 OFFICE|200 9 3 OFFICE"
  "products/search_bench|20000 9 20 OFFICE|20000 9 2 OFFICE"
  "products/values_bench|20000 9 3 OFFICE|1000 9 1 OFFICE"
  "screening/screening_bench|20000 9 5 OFFICE|20000 9 1 OFFICE"
  "analysis/analysis_bench|200 10 3 OFFICE|200 9 1 OFFICE"
  "maintenance/maintenance_bench||2000 50 2"
  "maintenance/statistiche_bench|1000 10 3 OFFICE|1000 9 1 OFFICE"
  "movements/movements_bench||1000 3"
  "movements/movprod_bench||1000 3"
  "movements/movements_save_bench||1000 3"
  "portfolios/portfolios_bench||300 400 3"
  "mandates/mandates_bench||500 3"
  "agenda/agenda_bench||2000 3"
  "agenda/attivita_bench||2000 3"
  "summaries/summaries_bench|1000 10 3 OFFICE|1000 9 1 OFFICE"
  "indices/indices_bench|10 10 15 OFFICE|10 9 1 OFFICE"
  "returns/returns_bench|200 10 5 OFFICE|50 9 1 OFFICE"
  "allocation/allocation_list_bench||500 3"
  "allocation/verifica_bench|400 10 5 OFFICE|400 9 1 OFFICE"
  "allocation/profili_bench||300 400 3"
  "imports/imports_bench||1000 2"
  "grid/grid_bench||2"
  "menu/menu_bench|100 9 5 OFFICE|100 9 1 OFFICE"
  "updates/updates_bench|100 1000 3|5 1000 1"
  "backup/backup_bench|200 2 OFFICE|20 1 OFFICE"
  "services/services_bench||300 400 2"
  "documents/documents_bench||2000 3"
)

scelto() {
  [ ${#solo[@]} -eq 0 ] && return 0
  local n
  for n in "${solo[@]}"; do [ "$n" = "$1" ] && return 0; done
  return 1
}

: > "$out/order.txt"
falliti=()
for b in "${benchmarks[@]}"; do
  IFS='|' read -r programma figure piccole <<< "$b"
  nome=$(basename "$programma")
  scelto "$nome" || continue
  echo "$nome" >> "$out/order.txt"
  argomenti=$([ $piccolo -eq 1 ] && echo "$piccole" || echo "$figure")
  argomenti=${argomenti//OFFICE/$out/offices/$nome}
  for r in $(seq 1 "$runs"); do
    echo "== $nome $argomenti (run $r of $runs)"
    inizio=$(date +%s)
    # shellcheck disable=SC2086
    if QT_QPA_PLATFORM=offscreen "$build/bench/$programma" $argomenti > "$out/$nome.$r.txt" 2> "$out/$nome.$r.err"; then
      echo "   $(( $(date +%s) - inizio )) s"
    else
      echo "   FAILED (exit $?), see $out/$nome.$r.err"
      falliti+=("$nome.$r")
    fi
  done
done

summary "$out" | tee "$out/summary.md"
echo
echo "Outputs in $out"
if [ ${#falliti[@]} -gt 0 ]; then
  echo "Failed: ${falliti[*]}"
  exit 1
fi
