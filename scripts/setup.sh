# Sourced by ./play and ./check, from the project's root.

# Installs what packages.txt lists and this machine lacks.
install_packages() {
    local packages missing=() package as_root=()
    mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d build ] || echo "This is not Debian. The build needs this system's equivalents of: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "Could not install: ${missing[*]}" >&2
        return 1
    fi
}

# build PRESET [TARGET]
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target "${2:-all}"
}
