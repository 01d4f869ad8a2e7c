# Shared by the tests of whole programs. Each is given the folder of the programs, and works in a temporary one.
set -eu
bin=$1
routes=$(cd "$(dirname "$0")/../routes" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
