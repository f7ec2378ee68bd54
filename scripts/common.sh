# Sourced by the scripts beside it. Moves to the top of the tree.
set -euo pipefail
caller_directory=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."
top=$PWD

# Installs those of the named Debian packages that are missing, besides what every build needs.
require_packages() {
    local package missing=() as_root=()
    for package in g++ make cmake "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *'ok installed'* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    if ! command -v apt-get >/dev/null; then
        echo "These Debian packages are needed, and there is no apt here: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 \
        install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}

# Runs a command, and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}

# build PRESET "TARGETS" [CMAKE OPTION...]
build() {
    local targets
    read -ra targets <<<"$2"
    echo "Building $1"
    quietly cmake --preset "$1" "${@:3}" &&
        quietly cmake --build --preset "$1" --parallel "$(nproc)" --target "${targets[@]}"
}
