# Shared by scripts/run and scripts/test: packages, build, and the session
# (X display, sound server, D-Bus with a keyring) that the program and the
# tests run in.

CAPDECK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
CAPDECK_BUILD=${CAPDECK_BUILD:-$CAPDECK_ROOT/build}

# What building and running need.
CAPDECK_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6opengl6-dev qt6-multimedia-dev
  qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev qt6-websockets-dev qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-qpa-plugins qtkeychain-qt6-dev
  libobs-dev obs-studio
  ffmpeg libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
  libx11-dev libx11-xcb-dev libxcb1-dev libxcb-xfixes0-dev libxcb-shm0-dev libxcb-randr0-dev
  libxcb-composite0-dev libxcb-xtest0-dev libxcb-keysyms1-dev libxcomposite-dev libxfixes-dev
  libxrandr-dev libxtst-dev libxi-dev libegl-dev libgl-dev libgl1-mesa-dri libjpeg-dev libfontconfig-dev
  xvfb xauth x11-utils xcompmgr pulseaudio pulseaudio-utils dbus dbus-x11
  gnome-keyring libsecret-tools fonts-noto-cjk fonts-material-design-icons-iconfont xdotool
)
# What only the tests need.
# xserver-xorg-video-dummy (with Xorg): a test display that can change its
# size, which Xvfb cannot. nginx with its RTMP module: a stream server the
# live-page tests run from a configuration of their own.
CAPDECK_TEST_PACKAGES=(qt6-httpserver-dev openssl trayer x11-xserver-utils xserver-xorg-core xserver-xorg-video-dummy
                       nginx libnginx-mod-rtmp)
# What only fuzzing needs (scripts/fuzz): clang and its libFuzzer runtime.
CAPDECK_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

log() { echo "[capdeck] $*"; }

ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Packages do not start their own services (nginx would take port 80):
  # the scripts and tests start what they use, with their own settings.
  local policy=/usr/sbin/policy-rc.d own_policy=0 rc=0
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' > "$policy" && chmod 755 "$policy" && own_policy=1
  fi
  apt-get update -qq >/dev/null
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || rc=$?
  [ $own_policy -eq 0 ] || rm -f "$policy"
  return $rc
}

# CAPDECK_CMAKE_ARGS: further options for a build folder's first configuration.
build_project() {
  local jobs
  jobs=${CAPDECK_JOBS:-$(nproc)}
  if [ ! -f "$CAPDECK_BUILD/build.ninja" ]; then
    cmake -S "$CAPDECK_ROOT" -B "$CAPDECK_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      ${CAPDECK_CMAKE_ARGS:-} >/dev/null
  fi
  cmake --build "$CAPDECK_BUILD" -j "$jobs"
}

# --- session ---------------------------------------------------------------
CAPDECK_SESSION_PIDS=()

start_display() {
  . "$CAPDECK_ROOT/tests/support/xvfb.sh"
  start_xvfb 1920x1080x24 "$CAPDECK_SESSION/xvfb" || { log "Xvfb did not start"; return 1; }
  CAPDECK_SESSION_PIDS+=("$XVFB_PID")
  export DISPLAY=":$XVFB_DISPLAY"
  log "display $DISPLAY"
}

# One fixed device set that tests rely on and none changes: two null sinks and
# two null sources (one of each described with a quote and a backslash), and
# a sine source for the level meters.
start_sound() {
  local dir=$CAPDECK_SESSION/pulse
  mkdir -p "$dir"
  # Written literally: the quotes and backslashes below are PulseAudio's own
  # escapes, giving the descriptions  Head "set" \ B  and  Line "in" \ 2.
  cat > "$dir/default.pa" <<'PA'
load-module module-null-sink sink_name=capdeck_speakers sink_properties=device.description=CapdeckSpeakers
load-module module-null-sink sink_name=capdeck_headset sink_properties="device.description='Head \"set\" \\ B'"
load-module module-null-source source_name=capdeck_mic description=CapdeckMicrophone
load-module module-null-source source_name=capdeck_line description="Line \"in\" \\ 2"
load-module module-sine-source source_name=capdeck_sine rate=48000 frequency=440
set-default-sink capdeck_speakers
set-default-source capdeck_sine
PA
  echo "load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/native" >> "$dir/default.pa"
  # Sessions of their own, as the display's (tests/support/xvfb.sh): Ctrl+C
  # reaches only the programs of the terminal's job.
  PULSE_RUNTIME_PATH=$dir HOME=$CAPDECK_SESSION setsid pulseaudio --daemonize=no --exit-idle-time=-1 \
    -n -F "$dir/default.pa" --log-target=file:"$dir/pulse.log" >/dev/null 2>&1 &
  CAPDECK_SESSION_PIDS+=("$!")
  export PULSE_SERVER="unix:$dir/native"
  local i
  for i in $(seq 1 50); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  log "PulseAudio did not start (see $dir/pulse.log)"
  return 1
}

# The demo's microphone (scripts/run): a 440 Hz tone played into a sink of its
# own and read through that sink's monitor. The fixed set's sine source hands
# libobs its samples in blocks of up to two seconds, of which libobs keeps only
# part: a take would have a second of silence in every two. Loaded into the
# running server, so the fixed set that scripts/test loads stays as it is.
add_demo_microphone() {
  pactl load-module module-null-sink sink_name=capdeck_voice \
    sink_properties=device.description=CapdeckVoice >/dev/null &&
    pactl load-module module-sine sink=capdeck_voice frequency=440 >/dev/null &&
    pactl load-module module-remap-source source_name=capdeck_voice_in master=capdeck_voice.monitor \
      source_properties=device.description=CapdeckToneMicrophone >/dev/null &&
    pactl set-default-source capdeck_voice_in
}

start_dbus_keyring() {
  local out
  out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nopidfile) || return 1
  export DBUS_SESSION_BUS_ADDRESS=$(echo "$out" | sed -n 1p)
  CAPDECK_SESSION_PIDS+=("$(echo "$out" | sed -n 2p)")
  mkdir -p "$CAPDECK_SESSION/keyring-home"
  # An unlocked login keyring (created on first use) serves every test's
  # secrets; each test entry uses a service name of its own. Kept in the
  # foreground of a background job, so that its own process id is known.
  printf 'capdeck' | HOME=$CAPDECK_SESSION/keyring-home setsid gnome-keyring-daemon --unlock \
        --components=secrets --foreground >/dev/null 2>&1 &
  CAPDECK_SESSION_PIDS+=("$!")
  local i
  for i in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true' && return 0
    sleep 0.1
  done
  log "the keyring did not answer: secrets stay in memory"
  return 0
}

start_session() {
  CAPDECK_SESSION=$(mktemp -d "${TMPDIR:-/tmp}/capdeck-session.XXXXXX")
  start_display || return 1
  # The bus first: the sound server (and anything else) would otherwise
  # autolaunch a bus of its own for the display, which nobody stops.
  if ! start_dbus_keyring; then
    log "no D-Bus session: secrets stay in memory"
    export DBUS_SESSION_BUS_ADDRESS=disabled:
  fi
  start_sound || return 1
  export QT_QPA_PLATFORM=xcb
}

stop_session() {
  local pid
  for pid in "${CAPDECK_SESSION_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  # Some are not children of this shell (the D-Bus daemon forks): wait for
  # those by polling; whatever still runs after 2 s is killed.
  for pid in "${CAPDECK_SESSION_PIDS[@]}"; do
    local i
    for i in $(seq 1 20); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  CAPDECK_SESSION_PIDS=()
  [ -n "${CAPDECK_SESSION:-}" ] && rm -rf "$CAPDECK_SESSION"
  return 0
}
