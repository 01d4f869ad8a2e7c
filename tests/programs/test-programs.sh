#!/bin/sh
# A test program run by hand behaves as gtest's own in one process, though it starts a process for each test.
. "$(dirname "$0")/_common.sh"

tests=$bin/sample-tests
# These pass or fail alike in one process and in many. Sample.Second passes only in a process of its own.
alike='Sample.First:Sample.DISABLED_*:Sample.Skipped:Faults.Fails:*Sizes*'

# Times and stamps differ from run to run.
steady() {
    sed -E 's/"?(time|timestamp)"?(=|: )"[^"]*"/\1/g' "$1"
}

# usage: same_as_alone xml|json ARGUMENT...
# Runs the tests by hand, and in one process as gtest alone runs them, and compares their exit status and reports.
# SYLVA_TEST_ALONE, which each child is given, keeps a run in its process.
same_as_alone() {
    format=$1 status=0 alone=0
    shift
    rm -rf many one
    "$tests" --gtest_output="$format:many/" "$@" >many.txt 2>&1 || status=$?
    SYLVA_TEST_ALONE=1 "$tests" --gtest_output="$format:one/" "$@" >one.txt 2>&1 || alone=$?
    [ $status = $alone ] || fail "status $status, not $alone, for $*: $(cat many.txt)"
    steady one/sample-tests.$format >one.report
    steady many/sample-tests.$format >many.report || fail "no report for $*: $(cat many.txt)"
    diff one.report many.report >&2 || fail "the $format report differs for $*"
}

same_as_alone xml --gtest_filter="$alike"
same_as_alone json --gtest_filter="$alike"
same_as_alone xml --gtest_filter="$alike" --gtest_also_run_disabled_tests
same_as_alone json --gtest_filter="$alike" --gtest_fail_fast

export GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX GTEST_SHARD_STATUS_FILE="$work/status"
for GTEST_SHARD_INDEX in 0 1; do
    same_as_alone xml --gtest_filter="$alike"
done
unset GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX GTEST_SHARD_STATUS_FILE
[ -e status ] || fail "the shard's status file was not written"

# Help, an unknown flag and the listing run no test.
for argument in --help --gtest_colour=no --gtest_list_tests; do
    status=0 alone=0
    "$tests" $argument >many.txt 2>&1 || status=$?
    SYLVA_TEST_ALONE=1 "$tests" $argument >one.txt 2>&1 || alone=$?
    [ $status = $alone ] || fail "status $status, not $alone, for $argument"
    diff one.txt many.txt >&2 || fail "$argument did not give gtest's own text"
done

# A filter that names one test runs it in this process.
"$tests" --gtest_filter=Sample.Second >one.txt 2>&1 || fail "$(cat one.txt)"
grep -q 'Running 1 test from 1 test suite\.$' one.txt || fail "one test was not run as gtest runs it: $(cat one.txt)"

# Each test has a process of its own in every repetition, and a test that did not run is not said to have passed.
"$tests" --gtest_filter='Sample.*' --gtest_repeat=2 >many.txt 2>&1 || fail "a run by hand failed: $(cat many.txt)"
[ "$(grep -c '^\[       OK \] Sample.Second' many.txt)" = 2 ] || fail "Sample.Second did not pass twice: $(cat many.txt)"
[ "$(grep -c '^\[  SKIPPED \] Sample.Skipped (' many.txt)" = 2 ] || fail "the skipped test passed: $(cat many.txt)"
! grep -q 'OK \] Sample.DISABLED' many.txt || fail "the disabled test was said to pass"
grep -q '^  YOU HAVE 1 DISABLED TEST$' many.txt || fail "the disabled test was not counted: $(cat many.txt)"
"$tests" --gtest_filter=Sample.Second --gtest_repeat=2 >many.txt 2>&1 || fail "a repetition shared a process: $(cat many.txt)"

# A test that crashes fails, and the report says so.
status=0
GTEST_OUTPUT=xml:crash.xml "$tests" --gtest_filter=Sample.First:Faults.Crashes >many.txt 2>&1 || status=$?
[ $status = 1 ] || fail "status $status for a crash: $(cat many.txt)"
grep -q '^\[  FAILED  \] Faults.Crashes' many.txt || fail "the crash was not told: $(cat many.txt)"
grep -q '<testsuites tests="2" failures="1"' crash.xml || fail "the report missed the crash: $(cat crash.xml)"

# A report in a folder is named after the program, and numbered when that name is taken.
mkdir taken
touch taken/sample-tests.json
GTEST_OUTPUT=json:taken/ "$tests" --gtest_filter='Sample.*' >many.txt 2>&1 || fail "$(cat many.txt)"
grep -q '^  "tests": 4,$' taken/sample-tests_1.json || fail "no numbered report: $(ls taken)"
