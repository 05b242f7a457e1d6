#!/usr/bin/env bash
# The real-MIDI stage: boots a Linux guest under QEMU (KVM when /dev/kvm works,
# software emulation otherwise) with Debian's kernel, loads snd-seq and
# snd-virmidi, and runs the Release build's `patchbook` through the ALSA
# sequencer against tessarine-virtual-synth on the raw MIDI side of the
# virtual cards (the cases are in real-midi-stage/guest-cases.sh).
#
#   tools/real-midi-stage.sh [BUILD_FOLDER] [--cases=NAME,NAME...]
#
# REAL_MIDI_CASES=NAME,NAME... in the environment selects cases as --cases does
# (for a subset inside tools/build-and-test.sh).
# BUILD_FOLDER defaults to build/ci (a Release build). The guest's kernel
# package is fetched with apt-get download, unpacked (never installed) and its
# initramfs is built in BUILD_FOLDER/real-midi-stage. Prints one verdict line
# per case; exits non-zero when a case fails or the guest does not finish.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/ci
cases=${REAL_MIDI_CASES:-}
for argument in "$@"; do
    case "${argument}" in
        --cases=*) cases=${argument#--cases=} ;;
        -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
        -*) echo "unknown option ${argument}" >&2; exit 2 ;;
        *) build=${argument} ;;
    esac
done

for tool in qemu-system-x86_64 cpio modinfo; do
    command -v "${tool}" > /dev/null || { echo "missing ${tool}: run tools/install-dependencies.sh" >&2; exit 1; }
done
busybox=/bin/busybox
if [ ! -x "${busybox}" ] || ldd "${busybox}" > /dev/null 2>&1; then
    echo "missing a static busybox (busybox-static): run tools/install-dependencies.sh" >&2
    exit 1
fi

cmake --build "${build}" --target patchbook tessarine-virtual-synth patchbook_stage_library > /dev/null

work=${build}/real-midi-stage
mkdir -p "${work}"
work=$(cd "${work}" && pwd)

# Debian's kernel: the package linux-image-amd64 points to.
kernel_package=$(apt-cache depends linux-image-amd64 | awk '/Depends: linux-image-[0-9]/ { print $2; exit }')
[ -n "${kernel_package}" ] || { echo "apt knows no kernel behind linux-image-amd64 (apt-get update?)" >&2; exit 1; }
kernel_root=${work}/${kernel_package}
if [ ! -d "${kernel_root}" ]; then
    rm -f "${work}"/linux-image-*.deb
    (cd "${work}" && apt-get download "${kernel_package}" 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
    deb=$(ls "${work}/${kernel_package}"_*.deb)
    dpkg-deb -x "${deb}" "${kernel_root}.partial"
    mv "${kernel_root}.partial" "${kernel_root}"
    rm -f "${deb}"
fi
vmlinuz=$(ls "${kernel_root}"/boot/vmlinuz-*)
modules=$(ls -d "${kernel_root}"/lib/modules/*)

# The guest's root: busybox, the sound modules with everything they need,
# the two executables with their shared libraries, ALSA's configuration.
root=${work}/root
rm -rf "${root}"
mkdir -p "${root}/bin" "${root}/usr/bin" "${root}/stage/modules" "${root}/usr/share"
cp "${busybox}" "${root}/bin/busybox"
cp tools/real-midi-stage/guest-init.sh "${root}/init"
cp tools/real-midi-stage/guest-cases.sh "${root}/stage/"
chmod +x "${root}/init"

module_file() {
    find "${modules}/kernel" -name "$1.ko" -o -name "$1.ko.xz" -o -name "$1.ko.zst" -o -name "$1.ko.gz" | head -n 1
}

# Copies a module, uncompressed (busybox insmod reads plain files only), after
# the modules it depends on; appends it to the load order.
declare -A copied=()
add_module() {
    local name=${1//_/-}
    [ -z "${copied[${name}]:-}" ] || return 0
    copied[${name}]=1
    local file
    file=$(module_file "${name}")
    [ -n "${file}" ] || { echo "the kernel package has no module ${name}" >&2; exit 1; }
    local dependency
    for dependency in $(modinfo -F depends "${file}" | tr ',' ' '); do
        add_module "${dependency}"
    done
    case "${file}" in
        *.xz) xz -dc "${file}" ;;
        *.zst) zstd -dcq "${file}" ;;
        *.gz) gzip -dc "${file}" ;;
        *) cat "${file}" ;;
    esac > "${root}/stage/modules/${name}.ko"
    [ "${name}" = snd-virmidi ] || echo "${name}" >> "${root}/stage/modules.list"
}
: > "${root}/stage/modules.list"
# The cases load snd-virmidi themselves, with the number of cards they need.
add_module snd-seq
add_module snd-virmidi

add_executable() {
    cp "$1" "${root}/usr/bin/"
    local library
    for library in $(ldd "$1" | grep -o '/[^ ]*'); do
        mkdir -p "${root}$(dirname "${library}")"
        cp -L "${library}" "${root}${library}"
    done
}
add_executable "${build}/source/patchbook"
add_executable "${build}/source/tessarine-virtual-synth"
cp -r /usr/share/alsa "${root}/usr/share/"
"${build}/tools/patchbook_stage_library" "${root}/stage/library.tsrnlib"

initramfs=${work}/initramfs.cpio.gz
(cd "${root}" && find . | cpio -o -H newc --quiet | gzip -1 > "${initramfs}")

cpus=$(( $(nproc) < 2 ? $(nproc) : 2 ))
boot() {
    local accelerator=$1 limit=$2
    shift 2
    timeout "${limit}" qemu-system-x86_64 -accel "${accelerator}" -m 512 -smp "${cpus}" -no-reboot \
        -display none -monitor none -serial stdio \
        -kernel "${vmlinuz}" -initrd "${initramfs}" -append "console=ttyS0 quiet loglevel=3 panic=-1 $*" \
        < /dev/null 2> /dev/null | tr -d '\r'
}

# KVM where it really runs a guest: on some virtual machines /dev/kvm opens
# but a guest never gets past its first instructions.
accelerator=tcg
if [ -w /dev/kvm ] && boot kvm 10 stage.probe | grep -q '^STAGE probe'; then
    accelerator=kvm
fi

console=${work}/console.log
echo "real-MIDI guest: ${kernel_package}, ${accelerator}, ${cpus} CPUs, cases: ${cases:-all}"
# The verdicts are read from the console afterwards.
boot "${accelerator}" 280 "stage.cases=${cases}" | tee "${console}" | grep --line-buffered -E '^(CASE|STAGE) ' || true

passed=$(grep -c '^CASE .*: pass' "${console}" || true)
failed=$(grep -c '^CASE .*: FAIL' "${console}" || true)
echo "real-MIDI stage: ${passed} passed, ${failed} failed (console: ${console})"
if ! grep -q '^STAGE finished' "${console}"; then
    echo "the guest did not finish its cases" >&2
    exit 1
fi
[ "${failed}" -eq 0 ] && [ "${passed}" -gt 0 ]
