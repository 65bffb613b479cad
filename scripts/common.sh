# shellcheck shell=bash
# Sourced by every script: strict mode, the project's root as the working folder, and a common voice.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
PATH="$PWD/node_modules/.bin:$PATH"

announce() {
    if [[ -t 1 ]]; then printf '\n\033[1m== %s\033[0m\n' "$*"; else printf '\n== %s\n' "$*"; fi
}

die() {
    printf '%s\n' "$*" >&2
    exit 1
}

# One job for each processor, as far as the memory allows: a compiler and a linter side by side take up to 2.5 GB.
job_count() {
    awk -v processors="$(nproc)" '/^MemTotal/ {
        fitting = int($2 / 2500000)
        print (fitting < 1 ? 1 : fitting < processors ? fitting : processors)
    }' /proc/meminfo
}
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}"

# build <preset> [<option of cmake --build>...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" "$@"
}

# clang_format <option>...: over every C++ file of the project.
clang_format() {
    find src tests tools -name '*.[ch]pp' -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format-14 "$@"
}
