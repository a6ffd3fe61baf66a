# stages.sh - named stages of a script, each with its wall time; sourced by
# tools/test.sh and tools/fuzz.sh.
#
#   stage NAME      ends the stage before (printing its time) and starts NAME
#   stage_end       ends the current stage
#   stages_total    ends the current stage and prints the time since sourcing
#   stages_on_exit  for `trap stages_on_exit EXIT`: names a stage that failed,
#                   then prints the total
_stages_start=$(date +%s)
_stage_name=""
_stage_start=0

stage_seconds() {  # start time -> "M min S s" since it
  local seconds=$(($(date +%s) - $1))
  if ((seconds >= 60)); then
    echo "$((seconds / 60)) min $((seconds % 60)) s"
  else
    echo "$seconds s"
  fi
}

stage_end() {
  if [[ -n $_stage_name ]]; then
    echo "-- $_stage_name: $(stage_seconds "$_stage_start")"
    _stage_name=""
  fi
}

stage() {
  stage_end
  _stage_name=$1
  _stage_start=$(date +%s)
  echo "== $1"
}

stages_total() {
  stage_end
  echo "-- total: $(stage_seconds "$_stages_start")"
}

stages_on_exit() {
  local status=$?
  if ((status != 0)) && [[ -n $_stage_name ]]; then
    echo "-- $_stage_name: failed after $(stage_seconds "$_stage_start")" >&2
    _stage_name=""
  fi
  stages_total
}
