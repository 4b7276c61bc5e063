# shellcheck shell=bash
# Sourced by scripts/test, which defines run_ctest, and by its test in tests/scripts.
#
# This compiler's LeakSanitizer finds the dynamic TLS of a thread by guessing at the header that glibc puts
# before the block. When the allocator happens to place a block 16 bytes past a page boundary, the guess reads
# the allocator's own header, and the tracer that scans the process at exit crashes on the wild range it got:
# "Tracer caught signal 11", after every test in the program has passed. But the tracer runs at every exit,
# after a failed case too, so only a test whose own output shows that all its cases passed before the tracer
# crashed on signal 11, and LeakSanitizer gave up, runs once more. Any other failure stands, and a test that
# fails the second time fails the stage.

# ctest_past_tracer_crashes DIR CTEST_OPTION...: run_ctest on the tests of the build folder DIR, and once
# more on the failed ones when each of them is such a crash.
ctest_past_tracer_crashes() {
  local dir=$1/Testing/Temporary crashed
  shift
  # ctest leaves the logs of an earlier run where it runs no test, and LastTestsFailed.log where all pass.
  rm -f "$dir/LastTest.log" "$dir/LastTestsFailed.log"
  run_ctest "$@" && return
  crashed=$(tracer_crashes "$dir") || return 1
  echo "== LeakSanitizer's tracer crashed after these passed; they run once more: ${crashed//$'\n'/ }"
  run_ctest "$@" --rerun-failed
}

# tracer_crashes DIR: the names of the tests that failed in the logs that ctest left in DIR, when each failed
# only so; otherwise the others, on standard error, and failure. In a test's output, each case that runs is
# OK, none FAILED, the summary has PASSED them all, and then the tracer crashed on signal 11 and
# LeakSanitizer gave up.
tracer_crashes() {
  [ -s "$1/LastTestsFailed.log" ] && [ -f "$1/LastTest.log" ] || return 1
  awk '
    FILENAME == ARGV[1] { sub(/^[0-9]+:/, ""); failed[++count] = $0; next }
    !in_output && /^[0-9]+\/[0-9]+ Test: / { name = substr($0, index($0, " Test: ") + 7) }
    !in_output && $0 == "Output:" {
      getline
      in_output = 1; open = ""; cases = passed = summed = crashed = ended = bad = 0
      next
    }
    !in_output { next }
    $0 == "<end of output>" { in_output = 0; rerun[name] = ended && !bad; next }
    index($0, "[ RUN      ] ") == 1 { bad = bad || open != "" || summed; open = substr($0, 14); cases++ }
    index($0, "[       OK ] ") == 1 {
      bad = bad || open == "" || index($0, "[       OK ] " open " (") != 1
      open = ""; passed++
    }
    index($0, "[  FAILED  ]") == 1 { bad = 1 }
    /^\[  PASSED  \] [0-9]+ tests?\.$/ { bad = bad || open != "" || $4 != passed || passed != cases
                                         summed = 1 }
    /^Tracer caught signal / { bad = bad || !/^Tracer caught signal 11: / || !summed || !cases; crashed = 1 }
    /^(==[0-9]+==)?LeakSanitizer has encountered a fatal error\.$/ { ended = crashed }
    END {
      for (i = 1; i <= count; i++) if (!rerun[failed[i]]) others = others " " failed[i]
      if (!count || others != "") {
        print "== These failed for more than the crash of LeakSanitizer:" others > "/dev/stderr"
        exit 1
      }
      for (i = 1; i <= count; i++) print failed[i]
    }' "$1/LastTestsFailed.log" "$1/LastTest.log"
}
