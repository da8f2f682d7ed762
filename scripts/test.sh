#!/bin/bash
# Sets up (packages, configure, build, where a compiler warning fails), checks that includes run
# down the layers and that the code follows .clang-format, and runs the whole test suite.
set -euo pipefail
ZUGPOST_WERROR=ON
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
bash "$root/scripts/check_layers.sh"
bash "$root/scripts/check_format.sh"
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
