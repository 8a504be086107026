# shellcheck shell=bash
# Shared by ./play and ./test: install what is missing, then configure and build.
# Sourced, not run. Expects KRAAKEL_ROOT to be the repository.
# KRAAKEL_JOBS, when set, is how many compile and test jobs run at once (else one a processor).

kraakel_jobs() {
    echo "${KRAAKEL_JOBS:-$(nproc 2>/dev/null || echo 4)}"
}

kraakel_install_packages() {
    local wanted missing=()
    wanted=$(grep -vE '^\s*(#|$)' "$KRAAKEL_ROOT/tools/packages.txt")
    for package in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing the Debian packages Kraakel needs: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing and there is no sudo to install them as root: ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# kraakel_build PRESET [BUILD-OPTION...], e.g. kraakel_build release --target kraakel
# Presets are read from the working folder, so this works in the repository whatever the caller's.
kraakel_build() {
    local preset=$1
    shift
    local jobs
    jobs=$(kraakel_jobs)
    (cd "$KRAAKEL_ROOT" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$jobs" "$@")
}
