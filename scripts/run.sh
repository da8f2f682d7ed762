#!/bin/bash
# Sets up (packages, configure, build) and starts Zugpost.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$BUILD_DIR/zugpost"
