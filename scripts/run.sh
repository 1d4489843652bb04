#!/usr/bin/env bash
# Installs what is missing, builds one program and starts it:
#   scripts/run.sh [program] [arguments for the program...]   (the program: tenscore by default)
# JOBS=n limits the build to n parallel jobs (default: one per core).
# Only the program and what it needs are built; scripts/test.sh builds the rest. What the script
# says goes to standard error, so that a command-line program's output stays its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build
program=${1:-tenscore}
shift || true

# Prints the path of a program listed in the build directory's programs.txt.
program_path() {
  if [ -f "$dir/programs.txt" ]; then
    awk -F'\t' -v name="$1" '$1 == name { print $2 }' "$dir/programs.txt"
  fi
}

unknown_program() {
  local names
  names=$(awk -F'\t' '{ print $1 }' "$dir/programs.txt" | paste -sd' ')
  echo "run.sh: there is no program named \"$program\"; the programs are: ${names:-(none)}" >&2
  exit 64
}

log=$dir/run-build.log

# Configures the build directory: the first time without the tests and benchmarks, which need
# more packages (scripts/test.sh turns them on in the same directory).
configure() {
  mkdir -p "$dir"
  local options=()
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    echo "Configuring the build in ${dir#"$root"/}/" >&2
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTENSCORE_TESTS=OFF -DTENSCORE_BENCH=OFF)
  fi
  if ! cmake -S "$root" -B "$dir" "${options[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    echo "Configuring the build failed (CMake's output above)" >&2
    exit 1
  fi
}

# An existing build directory answers for the name before anything is installed; its list is
# made again first, in case programs were added since.
if [ -f "$dir/CMakeCache.txt" ] && [ -z "$(program_path "$program")" ]; then
  configure
  [ -n "$(program_path "$program")" ] || unknown_program
fi

bash "$root/scripts/setup-debian.sh" run >&2
[ -f "$dir/programs.txt" ] || configure
path=$(program_path "$program")
[ -n "$path" ] || unknown_program

first=""
[ -x "$path" ] || first=" (a first build: about three minutes of processor time)"
echo "Building $program$first; the compiler's output goes to ${log#"$root"/}" >&2
if ! cmake --build "$dir" --target "$program" -j"${JOBS:-$(nproc)}" >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "Building $program failed; the whole output is in $log" >&2
  exit 1
fi

echo "Starting ${path#"$root"/}" >&2
exec "$path" "$@"
