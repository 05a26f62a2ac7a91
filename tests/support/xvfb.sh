# start_xvfb GEOMETRY STATEDIR: starts Xvfb on a free display that it picks
# itself (-displayfd), sets XVFB_DISPLAY (the number) and XVFB_PID. It runs in
# a session of its own: a terminal's Ctrl+C, which signals the whole process
# group, must not take the display away from programs still closing on it.
start_xvfb() {
  local geometry=$1 state=$2 fdfile
  mkdir -p "$state"
  fdfile="$state/displayfd"
  : > "$fdfile"
  setsid Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset +extension GLX \
       +extension Composite 3>"$fdfile" >"$state/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    if grep -q '[0-9]' "$fdfile" 2>/dev/null && [ "$(tail -c1 "$fdfile" | od -An -c | tr -d ' ')" = '\n' ]; then
      XVFB_DISPLAY=$(tr -dc '0-9' < "$fdfile")
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  kill "$XVFB_PID" 2>/dev/null
  return 1
}
