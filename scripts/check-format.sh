#!/usr/bin/env bash
# Fails when a C++ file under src/, tests/ or bench/ is not laid out as .clang-format says,
# and names each such file with the number of places that differ.
# Usage: scripts/check-format.sh [--fix] [file...]   (--fix rewrites the files in place)
# clang-format 14 is required: other versions lay out some constructs differently.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
if [ "${1:-}" = "--fix" ]; then fix=1; shift; fi

formatter=${CLANG_FORMAT:-}
if [ -z "$formatter" ]; then
  for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q "version 14\."; then
      formatter=$candidate
      break
    fi
  done
fi
if [ -z "$formatter" ]; then
  echo "check-format: clang-format 14 not found (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "check-format: no files"; exit 0; }

if [ "$fix" -eq 1 ]; then
  "$formatter" -i --style=file "${files[@]}"
  echo "check-format: formatted ${#files[@]} files"
  exit 0
fi

# One warning per place that differs, "file:line:column: error: code should be clang-formatted".
report=$("$formatter" --dry-run -Werror --style=file "${files[@]}" 2>&1 || true)
bad=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error):' <<<"$report" | cut -d: -f1 | sort | uniq -c || true)
if [ -n "$bad" ]; then
  echo "check-format: not laid out as .clang-format says (places, file):"
  echo "$bad"
  echo "check-format: $(wc -l <<<"$bad") file(s); scripts/check-format.sh --fix rewrites them"
  exit 1
fi
echo "check-format: ${#files[@]} files clean"
