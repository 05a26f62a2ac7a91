#!/usr/bin/env bash
# Writes the pictures of the small common dialogs (tutorial pages and arrows,
# the hint's close button, the tip icon, the account card's code and the about
# box's icon) with ffmpeg's lavfi sources. Run from anywhere; the output is
# committed. Needs ffmpeg with libfreetype and fonts-noto-cjk for the page texts.
set -euo pipefail
cd "$(dirname "$0")"

FONT=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
ff() { ffmpeg -v error -y "$@"; }

# One RGBA picture from per-pixel expressions of X and Y.
picture() { # out w h r g b a
  ff -f lavfi -i "color=c=black@0:s=$2x$3,format=rgba,geq=r='$4':g='$5':b='$6':a='$7'" -frames:v 1 "$1"
}

mkdir -p vovizodi/guidemap vovizodi/icon vovizodi/image vovizodi/about topBarresources/topBar

# Tutorial arrows: a white chevron on a dark translucent disc, 48 x 48.
disc='lte(hypot(X-23.5,Y-23.5),22)'
left_chevron='lte(abs(abs(Y-23.5)-(X-17)),2.2)*between(X,15,31)*between(Y,11,36)'
right_chevron='lte(abs(abs(Y-23.5)-(30-X)),2.2)*between(X,16,32)*between(Y,11,36)'
picture vovizodi/guidemap/left.png 48 48 "255*$left_chevron" "255*$left_chevron" "255*$left_chevron" \
  "$disc*(90+165*$left_chevron)"
picture vovizodi/guidemap/right.png 48 48 "255*$right_chevron" "255*$right_chevron" "255*$right_chevron" \
  "$disc*(90+165*$right_chevron)"

# The hint dialog's close button: a light cross, 14 x 14.
cross='lte(min(abs(X-Y),abs(X+Y-13)),1)*between(X,1,12)*between(Y,1,12)'
picture topBarresources/topBar/exit.png 14 14 189 200 226 "255*$cross"

# The test-recording tip's icon: a white disc with a blue record dot, 14 x 14.
tip_disc='lte(hypot(X-6.5,Y-6.5),6.5)'
tip_dot='lte(hypot(X-6.5,Y-6.5),3)'
picture vovizodi/icon/try_tip.png 14 14 "255-242*$tip_dot" "255-90*$tip_dot" "255-16*$tip_dot" "255*$tip_disc"

# The account card's code: a placeholder in the look of a matrix code (three
# finder squares, modules from a fixed hash); it encodes nothing. 126 x 126.
u='if(gt(X,89),X-90,X)'
v='if(gt(Y,89),Y-90,Y)'
d="max(abs($u-17.5),abs($v-17.5))"
finder="(gt($d,12.5)+lte($d,7.5))*lte($d,17.5)"
corner='(lt(X,36)*lt(Y,36)+gt(X,89)*lt(Y,36)+lt(X,36)*gt(Y,89))'
module='lt(mod(floor(X/6)*37+floor(Y/6)*91+floor(X/6)*floor(Y/6)*7,11),5)'
dark="if($corner,$finder,$module)"
picture vovizodi/image/wechat_tkrdvow.png 126 126 "255-255*$dark" "255-255*$dark" "255-255*$dark" 255

# The about box's icon: a blue rounded square with a white ring and a red
# record dot, 128 x 128.
rounded='lte(hypot(max(abs(X-63.5)-44,0),max(abs(Y-63.5)-44,0)),16)'
ring='between(hypot(X-63.5,Y-63.5),30,38)'
dot='lte(hypot(X-63.5,Y-63.5),20)'
picture vovizodi/about/icon_128x128.png 128 128 \
  "if($ring,255,if($dot,242,13))" "if($ring,255,if($dot,75,165))" "if($ring,255,if($dot,75,239))" "255*$rounded"

# The tutorials: one GIF frame per page, 800 x 450. The player steps through
# the frames itself, so the frame delay does not matter.
guide() { # out colour title...
  local out=$1 colour=$2
  shift 2
  local tmp
  tmp=$(mktemp -d)
  local n=1 total=$#
  for title in "$@"; do
    ff -f lavfi -i "color=c=$colour:s=800x450" -frames:v 1 -vf \
"drawbox=x=60:y=60:w=680:h=250:color=white@0.9:t=fill,\
drawbox=x=60:y=60:w=680:h=250:color=white:t=3,\
drawtext=fontfile=$FONT:text='$title':fontsize=40:fontcolor=#333333:x=(w-text_w)/2:y=160,\
drawtext=fontfile=$FONT:text='$n / $total':fontsize=28:fontcolor=white:x=(w-text_w)/2:y=350" \
      "$tmp/page$n.png"
    n=$((n + 1))
  done
  ff -framerate 1 -i "$tmp/page%d.png" -vf "split[a][b];[a]palettegen=max_colors=64[p];[b][p]paletteuse=dither=none" \
    -loop -1 "$out"
  rm -rf "$tmp"
}
guide vovizodi/guidemap/vovizodi_guide.gif '#0DA5EF' \
  '选择录制区域：全屏、区域或窗口' '选择声音：麦克风与系统声音' '点击开始录制，再次点击结束' '在视频列表中查看录好的文件'
guide vovizodi/guidemap/kv_vovizodi_guide.gif '#2E3648' \
  '选择录制区域：全屏、区域或窗口' '选择声音：麦克风与系统声音' '录好的视频可直接导入剪辑'
# The same tutorials in English, which every language but Chinese shows (the
# catalogues name the picture). Pages stay short: one line of 40 px text.
guide vovizodi/guidemap/vovizodi_guide_en.gif '#0DA5EF' \
  'Choose what to record' 'Choose the sound to record' 'Click Start recording to begin' 'Find recordings in the list'
guide vovizodi/guidemap/kv_vovizodi_guide_en.gif '#2E3648' \
  'Choose what to record' 'Choose the sound to record' 'Edit recordings in the editor'
