#!/usr/bin/env bash
# Installs the dependencies, checks that includes follow the layers, builds
# everything in Release mode (what users run) and runs all tests and the
# real-MIDI stage (tools/real-midi-stage.sh), then builds
# and runs the tests again in Debug mode with AddressSanitizer and
# UndefinedBehaviorSanitizer. Every test executable also runs with its tests
# shuffled with three seeds in Release mode (and the thread sanitizer's
# executables with the first). Tests run
# with an empty HOME that must stay empty, and must leave no process of ours
# behind.
# Exits non-zero on the first failure. Prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
started=$SECONDS

stage() {
    local name=$1
    shift
    local begin=$SECONDS
    echo "==> ${name}"
    "$@"
    echo "==> ${name}: $((SECONDS - begin)) s"
}

# Runs a command with HOME set to an empty temporary folder and fails when
# anything appears in it: no test may write to the user's home (the test
# executables keep their own temporary home).
with_empty_home() {
    local home
    home=$(mktemp -d)
    local status=0
    HOME="${home}" "$@" || status=$?

    if [[ -n "$(ls -A "${home}")" ]]; then
        echo "the tests wrote to HOME:"
        find "${home}" -mindepth 1
        status=1
    fi

    rm -rf "${home}"
    return "${status}"
}

# Fails when a process of ours started from the build folder still runs (a
# test that left the application, the tool or the virtual synthesizer
# behind), and ends those processes.
check_no_leftover_processes() {
    local folder
    folder=$(realpath "$1")
    local leftovers=()

    for exe in /proc/[0-9]*/exe; do
        local target
        target=$(readlink "${exe}" 2>/dev/null) || continue
        target=${target% (deleted)}

        case "${target}" in
            "${folder}"/*/tessarine-patchbook | "${folder}"/*/patchbook | "${folder}"/*/tessarine-virtual-synth)
                local pid=${exe#/proc/}
                leftovers+=("${pid%/exe}")
                ;;
        esac
    done

    if ((${#leftovers[@]} > 0)); then
        echo "the tests left processes behind:"
        ps -o pid,ppid,pgid,etime,args -p "$(IFS=,; echo "${leftovers[*]}")" || true
        kill -KILL "${leftovers[@]}" 2>/dev/null || true
        return 1
    fi
}

run_tests() {
    local folder=$1
    # Tests that make windows or start the application need a display.
    local status=0
    with_empty_home xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir "${folder}" --output-on-failure --timeout 600 -j "${jobs}" || status=$?
    check_no_leftover_processes "${folder}" || status=1
    return "${status}"
}

# Runs every test executable once per seed, its tests in an order shuffled by
# that seed, so that a test that depends on what an earlier one left fails.
# The seeds are new each run (or PATCHBOOK_TEST_SEEDS) and printed, so that a
# failing order can be run again with --gtest_shuffle --gtest_random_seed=N.
# Each executable has a display and a HOME of its own, so as many run at once
# as there are processors, except the journeys, which wait for whole
# application runs and go after the others; a failing one's output is printed.
run_one_shuffled() {
    local tests=$1 seed=$2 log
    log=$(mktemp)
    if with_empty_home timeout 1800 xvfb-run -a -s "-screen 0 1280x1024x24"         "${tests}" --gtest_shuffle --gtest_random_seed="${seed}" --gtest_brief=1 > "${log}" 2>&1; then
        echo "--- $(basename "${tests}") --gtest_shuffle --gtest_random_seed=${seed}: passed"
        rm -f "${log}"
    else
        echo "--- $(basename "${tests}") --gtest_shuffle --gtest_random_seed=${seed}: FAILED"
        cat "${log}"
        rm -f "${log}"
        return 1
    fi
}
export -f run_one_shuffled with_empty_home

run_shuffled_tests() {
    local folder=$1
    shift
    local status=0

    for seed in "$@"; do
        printf '%s\n' "${folder}"/tests/*_tests | grep -v '/journeys_tests$' |
            xargs -P "${jobs}" -I{} bash -c 'run_one_shuffled "$1" "$2"' _ {} "${seed}" || status=1
        # The journeys time whole application runs: they run alone.
        run_one_shuffled "${folder}/tests/journeys_tests" "${seed}" || status=1
    done

    check_no_leftover_processes "${folder}" || status=1
    return "${status}"
}

# Three seeds between 1 and 99999, as --gtest_random_seed takes them.
read -r -a seeds <<< "${PATCHBOOK_TEST_SEEDS:-$((RANDOM % 99999 + 1)) $((RANDOM % 99999 + 1)) $((RANDOM % 99999 + 1))}"
echo "==> shuffle seeds: ${seeds[*]}"

# Compiler cache hits whatever folder the checkout is in.
export CCACHE_BASEDIR="${PWD}" CCACHE_NOHASHDIR=true

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

stage "install dependencies" tools/install-dependencies.sh
stage "layer check" tools/check-layers
stage "format check" tools/check-format
stage "configure" cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=Release
stage "build" cmake --build build/ci -j "${jobs}"
stage "test" run_tests build/ci
stage "test (shuffled, seeds ${seeds[*]})" run_shuffled_tests build/ci "${seeds[@]}"
# The Release build's patchbook through the ALSA sequencer of a QEMU guest,
# against the virtual synthesizer on the raw MIDI side of virtual cards.
stage "real MIDI (guest)" tools/real-midi-stage.sh build/ci
stage "configure (sanitizers)" cmake -S . -B build/ci-sanitize -DCMAKE_BUILD_TYPE=Debug \
    -DPATCHBOOK_SANITIZE=ON -DPATCHBOOK_BUILD_BENCHMARKS=OFF
stage "build (sanitizers)" cmake --build build/ci-sanitize -j "${jobs}"
stage "test (sanitizers)" run_tests build/ci-sanitize
# Mutated library, preset, program and tone-drafter files and XML documents,
# a bounded number of inputs per reader under the sanitizers, from a fixed
# seed so that a failure can be reproduced; then generated documents and
# libraries full of distinct XML names. Each input must be read or refused
# within 3 s under the sanitizers (well under a second without them).
# The readers are fuzzed side by side, one per processor.
run_fuzzers() {
    printf '%s\n' "library 20000" "preset 20000" "program 20000" "tonedrafter 20000" "xml 20000" "xmlnames 60" |
        xargs -P "${jobs}" -L 1 bash -c 'build/ci-sanitize/tests/fuzzing/file_fuzz "$1" "$2" 1 3000' _
}
stage "fuzz file readers (sanitizers)" run_fuzzers

# The threads of the port layer, the virtual synthesizer and the communication
# engine, and the command-line tool that runs them, under ThreadSanitizer.
stage "configure (thread sanitizer)" cmake -S . -B build/ci-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPATCHBOOK_SANITIZE_THREAD=ON -DPATCHBOOK_BUILD_BENCHMARKS=OFF
stage "build (thread sanitizer)" cmake --build build/ci-tsan -j "${jobs}" \
    --target midi_tests communication_tests cli_tests data_tests patchbook
run_thread_sanitizer_tests() {
    printf 'build/ci-tsan/tests/%s\n' midi_tests communication_tests cli_tests |
        xargs -P "${jobs}" -I{} bash -c 'run_one_shuffled "$1" "$2"' _ {} "${seeds[0]}" || return 1
    # Singletons that worker threads may be the first to ask for.
    with_empty_home build/ci-tsan/tests/data_tests --gtest_filter='SingletonTest.*' || return 1
    check_no_leftover_processes build/ci-tsan
}
stage "test (thread sanitizer)" run_thread_sanitizer_tests

echo "==> all stages passed in $((SECONDS - started)) s"
