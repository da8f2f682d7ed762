#!/bin/bash
# Fails when a C++ file of the repository differs from what the committed .clang-format makes of
# it, naming every such file. `clang-format -i FILE` formats one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
unformatted=()
while IFS= read -r -d '' file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
if ((${#unformatted[@]} > 0)); then
    printf '%s is not formatted as .clang-format says\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "format: every C++ file follows .clang-format"
