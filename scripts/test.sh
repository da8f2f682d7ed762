#!/bin/bash
# Sets up (packages, configure, build), checks that includes run down the layers, and runs the
# whole test suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
bash "$root/scripts/check_layers.sh"
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
