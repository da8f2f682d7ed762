# Runtime options for the sanitizer and fuzz builds; sourced by scripts/harden.sh, and by hand
# before running ctest in a sanitizer build:  source tests/sanitizers/options.sh
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset here
