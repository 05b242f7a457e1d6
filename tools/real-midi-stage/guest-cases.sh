# The cases of the real-MIDI stage, sourced by guest-init.sh inside the guest.
# patchbook talks through the ALSA sequencer to the port of a virtual sound
# card (snd-virmidi); tessarine-virtual-synth sits on the card's raw MIDI
# device, so every byte crosses the kernel's sequencer and raw MIDI layers.
# Each case prints exactly one verdict line.

all_cases="listing port-names client-name search-one search-two search-cross search-none
receive-search receive-name unknown-name write-all unrequested realtime-in-sysex two-processes unplug"

patchbook=/usr/bin/patchbook
synth=/usr/bin/tessarine-virtual-synth
library=/stage/library.tsrnlib
command_limit=60   # seconds any single command may take before it counts as hung
synth_pids=""

# Centiseconds since boot.
now() {
    read -r uptime _ < /proc/uptime
    echo "${uptime%.*}${uptime#*.}"
}

# Polls a shell condition every 50 ms for at most $2 seconds (default 10).
wait_for() {
    local rounds=$(( ${2:-10} * 20 ))
    while [ "${rounds}" -gt 0 ]; do
        eval "$1" && return 0
        sleep 0.05
        rounds=$((rounds - 1))
    done
    return 1
}

stop_synths() {
    for pid in ${synth_pids}; do
        kill -TERM "${pid}" 2>/dev/null
        wait "${pid}" 2>/dev/null
    done
    synth_pids=""
}

# A fresh snd-virmidi with $1 cards of one raw MIDI device each.
cards() {
    stop_synths
    grep -q '^snd_virmidi ' /proc/modules && rmmod snd_virmidi
    local enable=1 i=1
    while [ "${i}" -lt "$1" ]; do enable="${enable},1"; i=$((i + 1)); done
    insmod /stage/modules/snd-virmidi.ko "enable=${enable}" "midi_devs=${enable}" || return 1
    wait_for "[ -c /dev/snd/midiC$(($1 - 1))D0 ]"
}

# start_synth TAG ARGUMENTS...: a virtual synthesizer; its output goes to
# /tmp/TAG.out and /tmp/TAG.err. Returns once it listens.
start_synth() {
    local tag=$1
    shift
    "${synth}" "$@" > "/tmp/${tag}.out" 2> "/tmp/${tag}.err" &
    synth_pids="${synth_pids} $!"
    wait_for "grep -q ready /tmp/${tag}.out" || { cat "/tmp/${tag}.err"; return 1; }
}

# The ALSA names of card $1's sequencer client and port, from the kernel's list.
client_name() {
    awk -v card="$1" '/^Client/ { name = $0; sub(/^[^"]*"/, "", name); sub(/".*/, "", name); client = name }
        /^  Port/ && client ~ ("Virtual Raw MIDI " card "-") { print client; exit }' /proc/asound/seq/clients
}
port_name() {
    awk -v card="$1" '/^Client/ { name = $0; sub(/^[^"]*"/, "", name); sub(/".*/, "", name); client = name }
        /^  Port/ && client ~ ("Virtual Raw MIDI " card "-") { name = $0; sub(/^[^"]*"/, "", name); sub(/".*/, "", name); print name; exit }' /proc/asound/seq/clients
}

# pb NAME ARGUMENTS...: patchbook with its output in /tmp/NAME.out and
# /tmp/NAME.err; returns patchbook's exit status.
pb() {
    local tag=$1
    shift
    timeout "${command_limit}" "${patchbook}" "$@" > "/tmp/${tag}.out" 2> "/tmp/${tag}.err"
}

# The 112 record blocks of a library file, one line each.
records() {
    "${patchbook}" show "$1" --json | grep '"data"'
}

# Sets `differing` to how many records of library $1 differ from those of $2
# (112 when either cannot be read) and prints the numbers of the first few.
compare_libraries() {
    records "$1" > /tmp/first.records
    records "$2" > /tmp/second.records
    if [ "$(wc -l < /tmp/first.records)" -ne 112 ] || [ "$(wc -l < /tmp/second.records)" -ne 112 ]; then
        differing=112
        return 1
    fi
    differing=$(awk 'NR == FNR { a[FNR] = $0; next } a[FNR] != $0 { n++ } END { print n + 0 }' \
        /tmp/first.records /tmp/second.records)
    [ "${differing}" -eq 0 ]
}

last_error() {
    tail -n 2 "/tmp/$1.err" | tr '\n' ' '
}

# Receives the whole library by search (or with the extra port options) and
# compares it with the stage library that the synthesizer holds.
receive_and_compare() {
    local tag=$1
    shift
    pb "${tag}" receive-all "/tmp/${tag}.tsrnlib" "$@"
    local status=$?
    [ "${status}" -eq 0 ] || { echo "receive-all exit ${status}: $(last_error "${tag}")"; return 1; }
    compare_libraries "/tmp/${tag}.tsrnlib" "${library}" \
        || { echo "receive-all exit 0 but ${differing} of 112 records differ"; return 1; }
}

#==============================================================================
case_listing() {
    cards 2 || return 1
    pb ports ports || { echo "ports exit $?: $(last_error ports)"; return 1; }
    for card in 0 1; do
        local port
        port=$(port_name "${card}")
        [ "$(grep -c -F "${port}" /tmp/ports.out)" -ge 2 ] \
            || { echo "\"${port}\" is not listed as input and output: $(tr '\n' '|' < /tmp/ports.out)"; return 1; }
    done
}

case_port_names() {
    cards 2 || return 1
    pb ports ports || { echo "ports exit $?: $(last_error ports)"; return 1; }
    for card in 0 1; do
        local shown
        shown="$(client_name "${card}"): $(port_name "${card}")"
        [ "$(grep -c -x "  [0-9]*  ${shown}" /tmp/ports.out)" -eq 2 ] \
            || { echo "\"${shown}\" is not listed as input and output: $(tr '\n' '|' < /tmp/ports.out)"; return 1; }
    done
}

# Started once the synthesizer has been asked for programs.
receive_started() {
    wait_for '[ "$(grep -c "^> F0 42 30" /tmp/synth.log 2>/dev/null)" -ge 3 ]'
}

case_client_name() {
    cards 1 || return 1
    start_synth synth --rawmidi=/dev/snd/midiC0D0 --virtual="${library}" --virtual-latency=20 \
        --virtual-log=/tmp/synth.log || return 1
    timeout "${command_limit}" "${patchbook}" receive-all /tmp/client.tsrnlib > /tmp/client.out 2>&1 &
    local pid=$!
    receive_started || { wait "${pid}"; echo "the receive never started"; return 1; }
    local clients
    clients=$(grep '^Client' /proc/asound/seq/clients | tr '\n' '|')
    wait "${pid}"
    echo "${clients}" | grep -q '"patchbook"' \
        || { echo "no sequencer client \"patchbook\" while it ran: ${clients}"; return 1; }
}

case_search_one() {
    cards 1 || return 1
    start_synth synth --rawmidi=/dev/snd/midiC0D0 || return 1
    pb scan scan || { echo "scan exit $?: $(last_error scan)"; return 1; }
    local port
    port=$(port_name 0)
    grep -q "^Input: .*${port}" /tmp/scan.out && grep -q "^Output: .*${port}" /tmp/scan.out \
        || { echo "scan found $(tr '\n' '|' < /tmp/scan.out), not ${port}"; return 1; }
}

case_search_two() {
    cards 2 || return 1
    start_synth first --rawmidi=/dev/snd/midiC0D0 || return 1
    start_synth second --rawmidi=/dev/snd/midiC1D0 || return 1
    pb scan scan || { echo "scan exit $?: $(last_error scan)"; return 1; }
    local input output
    input=$(sed -n 's/^Input: *[0-9]* *//p' /tmp/scan.out)
    output=$(sed -n 's/^Output: *[0-9]* *//p' /tmp/scan.out)
    [ -n "${input}" ] && [ "${input}" = "${output}" ] \
        || { echo "the ports found are not one synthesizer's pair: $(tr '\n' '|' < /tmp/scan.out)"; return 1; }
}

# The synthesizer listens on card 0 and answers on card 1: the reply's input
# and the output named by its echo byte are the pair, and they work.
case_search_cross() {
    cards 2 || return 1
    start_synth synth --rawmidi=/dev/snd/midiC0D0 --rawmidi-out=/dev/snd/midiC1D0 --virtual="${library}" || return 1
    pb scan scan || { echo "scan exit $?: $(last_error scan)"; return 1; }
    grep -q "^Input: .*$(port_name 1)" /tmp/scan.out && grep -q "^Output: .*$(port_name 0)" /tmp/scan.out \
        || { echo "scan found $(tr '\n' '|' < /tmp/scan.out), not input card 1 and output card 0"; return 1; }
    receive_and_compare cross
}

case_search_none() {
    cards 1 || return 1
    pb scan scan
    local status=$?
    [ "${status}" -eq 13 ] || { echo "scan exit ${status} (expected 13, not found): $(last_error scan)"; return 1; }
}

case_receive_search() {
    cards 1 || return 1
    start_synth synth --rawmidi=/dev/snd/midiC0D0 --virtual="${library}" || return 1
    receive_and_compare search
}

case_receive_name() {
    cards 2 || return 1
    start_synth synth --rawmidi=/dev/snd/midiC1D0 --virtual="${library}" || return 1
    local shown
    shown="$(client_name 1): $(port_name 1)"
    receive_and_compare name "--in=${shown}" "--out=${shown}"
}

case_unknown_name() {
    cards 1 || return 1
    start_synth synth --rawmidi=/dev/snd/midiC0D0 --virtual="${library}" || return 1
    pb unknown receive-all /tmp/unknown.tsrnlib "--in=No Such Port" "--out=No Such Port"
    local status=$?
    [ "${status}" -eq 12 ] || { echo "receive-all exit ${status} (expected 12): $(last_error unknown)"; return 1; }
    grep -q -F "Failed to open the MIDI port." /tmp/unknown.err \
        || { echo "no \"Failed to open the MIDI port.\": $(last_error unknown)"; return 1; }
}

case_write_all() {
    cards 1 || return 1
    rm -f /tmp/memory.tsrnlib
    start_synth synth --rawmidi=/dev/snd/midiC0D0 --virtual=/tmp/memory.tsrnlib || return 1
    pb write write-all "${library}" --yes
    local status=$?
    stop_synths
    [ "${status}" -eq 0 ] || { echo "write-all exit ${status}: $(last_error write)"; return 1; }
    compare_libraries /tmp/memory.tsrnlib "${library}" \
        || { echo "write-all exit 0 but ${differing} of 112 records in the synthesizer's memory differ"; return 1; }
}

# Before every answer the synthesizer sends a dump nobody asked for.
case_unrequested() {
    cards 1 || return 1
    local faults="" n
    for n in $(seq 1 100); do faults="${faults} --virtual-fault=unrequested:program:${n}"; done
    for n in $(seq 1 6); do faults="${faults} --virtual-fault=unrequested:scale:${n} --virtual-fault=unrequested:octave:${n}"; done
    # shellcheck disable=SC2086 # one option per word
    start_synth synth --rawmidi=/dev/snd/midiC0D0 --virtual="${library}" ${faults} || return 1
    receive_and_compare unrequested
}

case_realtime_in_sysex() {
    cards 1 || return 1
    start_synth synth --rawmidi=/dev/snd/midiC0D0 --virtual="${library}" --clock-in-sysex=7 || return 1
    receive_and_compare realtime
}

# A second patchbook on the same ports while the first receives: refused at
# once with status 3; the first is not disturbed.
case_two_processes() {
    cards 1 || return 1
    start_synth synth --rawmidi=/dev/snd/midiC0D0 --virtual="${library}" --virtual-latency=25 \
        --virtual-log=/tmp/synth.log || return 1
    timeout "${command_limit}" "${patchbook}" receive-all /tmp/first.tsrnlib > /tmp/first.out 2> /tmp/first.err &
    local first=$!
    receive_started || { wait "${first}"; echo "the first receive never started"; return 1; }
    pb second receive-all /tmp/second.tsrnlib
    local second=$?
    wait "${first}"
    local first_status=$?
    [ "${second}" -eq 3 ] || { echo "the second process exit ${second} (expected 3): $(last_error second)"; return 1; }
    grep -q -F "The synthesizer's ports are in use by another program." /tmp/second.err \
        || { echo "the second process did not say the ports are in use: $(last_error second)"; return 1; }
    [ "${first_status}" -eq 0 ] || { echo "the first process exit ${first_status}: $(last_error first)"; return 1; }
    compare_libraries /tmp/first.tsrnlib "${library}" \
        || { echo "the first process got ${differing} of 112 records wrong"; return 1; }
}

# The card's driver is unbound in the middle of a receive: the command ends
# with an error within 2 s.
case_unplug() {
    cards 1 || return 1
    start_synth synth --rawmidi=/dev/snd/midiC0D0 --virtual="${library}" --virtual-latency=25 \
        --virtual-log=/tmp/synth.log || return 1
    local limit=10 # seconds; long enough to tell a slow end from none
    timeout "${limit}" "${patchbook}" receive-all /tmp/unplug.tsrnlib > /tmp/unplug.out 2> /tmp/unplug.err &
    local pid=$!
    receive_started || { wait "${pid}"; echo "the receive never started"; return 1; }
    local device
    device=$(basename "$(readlink -f /sys/class/sound/card0/device)")
    local unplugged
    unplugged=$(now)
    echo "${device}" > /sys/bus/platform/drivers/snd_virmidi/unbind || { wait "${pid}"; echo "cannot unbind ${device}"; return 1; }
    wait "${pid}" 2> /dev/null
    local status=$?
    local took=$(( $(now) - unplugged ))
    local gone="the card's sequencer client is gone"
    grep -q '"Virtual Raw MIDI 0-' /proc/asound/seq/clients && gone="the card's sequencer client is still there"
    stop_synths
    rmmod snd_virmidi
    [ "${status}" -ne 143 ] || { echo "still running ${limit} s after the unplug (${gone})"; return 1; }
    [ "${status}" -ne 0 ] || { echo "receive-all exit 0 after the unplug"; return 1; }
    [ "${took}" -le 200 ] || { echo "ended $((took * 10)) ms after the unplug (limit 2000 ms), exit ${status}"; return 1; }
    grep -q -F "The synthesizer's MIDI port is gone." /tmp/unplug.err \
        || { echo "ended in $((took * 10)) ms, exit ${status}, without \"The synthesizer's MIDI port is gone.\": $(last_error unplug)"; return 1; }
}

#==============================================================================
run_case() {
    local name=$1 function began reason
    function="case_$(echo "$1" | tr '-' '_')"
    if ! type "${function}" > /dev/null 2>&1; then
        echo "CASE ${name}: FAIL unknown case"
        return
    fi
    began=$(now)
    # The synthesizers a case started end with the case's own shell.
    reason=$( "${function}" 2>&1; status=$?; stop_synths; exit "${status}" )
    local status=$?
    local took=$(( ($(now) - began) * 10 ))
    if [ "${status}" -eq 0 ]; then
        echo "CASE ${name}: pass (${took} ms)"
    else
        echo "CASE ${name}: FAIL $(echo "${reason}" | tr '\n' ' ') (${took} ms)"
    fi
}
