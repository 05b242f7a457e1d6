#!/bin/busybox sh
# The first process of the real-MIDI guest (built by tools/real-midi-stage.sh):
# mounts the kernel's file systems, loads the sound modules, runs the cases of
# guest-cases.sh named on the kernel command line ("stage.cases=a,b"; all when
# absent) and powers the guest off. Every verdict is one line on the console:
#   CASE name: pass
#   CASE name: FAIL reason

/bin/busybox mkdir -p /proc /sys /dev /tmp /run /usr/sbin /sbin
/bin/busybox mount -t proc proc /proc
/bin/busybox --install -s

# A boot that only shows that the accelerator works.
if grep -q 'stage\.probe' /proc/cmdline; then
    echo "STAGE probe"
    poweroff -f
fi

export PATH=/usr/bin:/bin:/usr/sbin:/sbin
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mount -t tmpfs tmpfs /tmp

for module in $(cat /stage/modules.list); do
    insmod "/stage/modules/${module}.ko" || echo "STAGE cannot load ${module}"
done

export HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/run
mkdir -p "${HOME}" "${XDG_RUNTIME_DIR}"
chmod 700 "${XDG_RUNTIME_DIR}"

cases=$(tr ' ' '\n' < /proc/cmdline | sed -n 's/^stage\.cases=//p' | tr ',' ' ')

. /stage/guest-cases.sh

echo "STAGE started"
began=$(now)
for name in ${cases:-${all_cases}}; do
    run_case "${name}"
done
echo "STAGE finished: the cases took $(( ($(now) - began) / 100 )) s, $(( $(now) / 100 )) s since boot"

sync
poweroff -f
