#!/usr/bin/env bash
# The sanitizer stages of scripts/test run once more only the tests that failed by LeakSanitizer's tracer
# crashing on signal 11 after all their cases passed, as this run's logs show them; here ctest is a fake one
# that writes the logs of a run from the test outputs in outputs/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../../scripts/tracer_crashes.sh
. "$here/../../scripts/tracer_crashes.sh"
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
logs=$build/Testing/Temporary
mkdir -p "$logs"
rule=----------------------------------------------------------

# What ctest 3.25 writes in LastTest.log of a test: NUMBER NAME RESULT, with the output of that name.
log_section() {
  printf '%s/9 Testing: %s\n%s/9 Test: %s\n' "$1" "$2" "$1" "$2"
  printf 'Command: "%s/test-bin/scan_test" "--gtest_filter=Scan.FindsTheNote"\n' "$build"
  printf 'Directory: %s/src\n"%s" start time: Jan 03 04:01 UTC\nOutput:\n%s\n' "$build" "$2" "$rule"
  cat "$here/outputs/$2"
  printf '<end of output>\nTest time =   0.41 sec\n%s\nTest %s.\n' "$rule" "$3"
  printf '"%s" end time: Jan 03 04:01 UTC\n"%s" time elapsed: 00:00:00\n%s\n\n' "$2" "$2" "$rule"
}

# The logs of a run in which a test passed and the listed ones failed, or "none"; "never" writes none, as
# a ctest that never starts, "no_tests" those of a run that found no test, and "stopped" those of a run
# stopped after a tracer crash, before it wrote the list of the failed tests.
write_logs() {
  local number=1 name names failures=
  case $1 in
    never) return ;;
    none | no_tests) names=() ;;
    stopped) names=(passed_then_tracer_11) ;;
    *) IFS=, read -ra names <<<"$1" ;;
  esac
  {
    printf 'Start testing: Jan 03 04:01 UTC\n%s\n' "$rule"
    [ "$1" = no_tests ] || log_section 1 passed Passed
    for name in "${names[@]}"; do
      number=$((number + 1))
      log_section "$number" "$name" Failed
      failures+="$number:$name"$'\n'
    done
    [ "$1" = stopped ] || echo 'End testing: Jan 03 04:01 UTC'
  } >"$logs/LastTest.log"
  # ctest writes this one at the end, when a test failed.
  [ -z "$failures" ] || [ "$1" = stopped ] || printf %s "$failures" >"$logs/LastTestsFailed.log"
}

# The fake that scripts/test's run_ctest would be: the first run writes the case's logs.
# shellcheck disable=SC2317 # ctest_past_tracer_crashes calls it
run_ctest() {
  runs=$((runs + 1))
  if [ "${*: -1}" = --rerun-failed ]; then return "$rerun_ends"; fi
  write_logs "$failed"
  return "$ctest_ends"
}

# name                         ctest ends  the failed tests                             rerun ends  runs  stage
cases=(
  "tracer_crash_runs_again       8  passed_then_tracer_11                        0  2  passes"
  "failed_rerun_stands           8  passed_then_tracer_11                        8  2  fails"
  "failed_case_stands            8  failed_then_tracer_11                        0  1  fails"
  "failed_suite_stands           8  suite_failed_then_tracer_11                  0  1  fails"
  "other_signal_stands           8  passed_then_tracer_6                         0  1  fails"
  "unended_case_stands           8  exited_in_case_then_tracer_11                0  1  fails"
  "cut_off_crash_stands          8  passed_then_tracer_11_cut_off                0  1  fails"
  "crash_beside_failure_stands   8  passed_then_tracer_11,failed_then_tracer_11  0  1  fails"
  "unstarted_ctest_stands        8  never                                        0  1  fails"
  "stopped_run_stands            8  stopped                                      0  1  fails"
  "run_of_no_tests_stands        8  no_tests                                     0  1  fails"
  "passing_run_passes            0  none                                         0  1  passes"
)

status=0
for row in "${cases[@]}"; do
  read -r name ctest_ends failed rerun_ends expected_runs expected <<<"$row"
  # Every run finds the logs of an earlier one in which the tracer crashed.
  rm -f "$logs"/*
  write_logs passed_then_tracer_11
  runs=0
  ends=passes
  ctest_past_tracer_crashes "$build" --preset asan >"$build/out" 2>&1 || ends=fails
  if [ "$runs $ends" != "$expected_runs $expected" ]; then
    echo "$name: ctest ran $runs times and the stage $ends, not $expected_runs times and $expected:"
    cat "$build/out"
    status=1
  fi
done
exit $status
