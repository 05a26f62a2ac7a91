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
  wait_for_displayfd "$fdfile"
}

# The dummy video driver of Xorg (Debian's xserver-xorg-video-dummy): an X
# server without a screen that, unlike Xvfb, changes its size through RandR.
XORG_DUMMY_DRIVER=/usr/lib/xorg/modules/drivers/dummy_drv.so

# start_resizable_x GEOMETRY STATEDIR: starts Xorg on the dummy driver at
# that size on a free display, setting XVFB_DISPLAY and XVFB_PID as
# start_xvfb does. Fails when the driver is missing or the server does not
# start; it never touches the machine's input devices or consoles.
start_resizable_x() {
  local geometry=$1 state=$2 fdfile width height
  [ -e "$XORG_DUMMY_DRIVER" ] && command -v Xorg >/dev/null || return 1
  width=${geometry%%x*}; height=${geometry#*x}; height=${height%%x*}
  mkdir -p "$state"
  cat > "$state/xorg.conf" <<CONF
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual $((width > 1920 ? width : 1920)) $((height > 1080 ? height : 1080))
  EndSubSection
EndSection
CONF
  fdfile="$state/displayfd"
  : > "$fdfile"
  Xorg -config "$state/xorg.conf" -logfile "$state/xorg.log" -displayfd 3 \
       -nolisten tcp -noreset -sharevts -novtswitch +extension GLX +extension Composite \
       3>"$fdfile" >"$state/xorg.out" 2>&1 &
  XVFB_PID=$!
  wait_for_displayfd "$fdfile" || return 1
  # The server starts at a mode of its own choosing.
  DISPLAY=":$XVFB_DISPLAY" xrandr -s "${width}x${height}" >>"$state/xorg.out" 2>&1 || {
    kill "$XVFB_PID" 2>/dev/null; return 1; }
}

# wait_for_displayfd FILE: waits for the display number the server writes
# there (XVFB_PID is the server); sets XVFB_DISPLAY.
wait_for_displayfd() {
  local fdfile=$1 i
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
