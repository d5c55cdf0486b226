# Sourced by the scripts in programs/, whose one argument is the build folder.
set -euo pipefail
cordial=$1/cordial
drive=$1/cordial-drive
assets=$(dirname "${BASH_SOURCE[0]}")/../../assets
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
