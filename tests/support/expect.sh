# Sourced by the shell tests: expect NAME STATUS TEXT COMMAND... runs the command and reports
# "ok" or "FAIL" for it: it must end with STATUS and its output hold TEXT. Failures are counted
# in $failures.
failures=0

expect() {
  local name=$1 status=$2 text=$3
  shift 3
  local output actual
  output=$("$@" 2>&1)
  actual=$?
  if [[ $actual -ne $status || "$output" != *"$text"* ]]; then
    echo "FAIL $name: status $actual (wanted $status, text \"$text\"), output: $output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
