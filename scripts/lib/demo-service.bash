# Sourced by scripts that run the app against the demo marketplace service.
#
#   start_demo_service SERVICE_EXECUTABLE FOLDER [SERVICE_ARGUMENTS...]
#
# starts the service on a free local port, writing its log and the app's settings for this run
# into FOLDER, and waits for it: the service writes the settings (its own address as every host)
# and then prints its "listening on" line, so only then is the file complete and the service
# answering. It then exports KSMM_SETTINGS and sets demo_pid and demo_log; else it prints why,
# with the log, and fails. stop_demo_service stops it, if it runs.
demo_pid=""
demo_log=""
start_demo_service() {
  local executable=$1 folder=$2
  shift 2
  demo_log="$folder/service.log"
  "$executable" --port 0 --write-settings "$folder/settings.json" "$@" >"$demo_log" 2>&1 &
  demo_pid=$!
  for _ in $(seq 100); do
    if grep -q "listening on" "$demo_log"; then
      export KSMM_SETTINGS="$folder/settings.json"
      return 0
    fi
    if ! kill -0 "$demo_pid" 2>/dev/null; then
      echo "the demo service did not start:" >&2
      cat "$demo_log" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "the demo service did not say it was listening within 10 seconds" >&2
  return 1
}
stop_demo_service() {
  if [ -n "$demo_pid" ] && kill -0 "$demo_pid" 2>/dev/null; then
    kill "$demo_pid"
    wait "$demo_pid" 2>/dev/null || true
  fi
}
