#!/usr/bin/env bash
# Writes the pictures of the small common dialogs (the tutorial pages and the
# account card's code; their symbols come from pictures/pictures.table) with
# ffmpeg's lavfi sources. Run from anywhere; the output is
# committed. Needs ffmpeg with libfreetype and fonts-noto-cjk for the page texts.
set -euo pipefail
cd "$(dirname "$0")"

FONT=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
ff() { ffmpeg -v error -y "$@"; }

# One RGBA picture from per-pixel expressions of X and Y.
picture() { # out w h r g b a
  ff -f lavfi -i "color=c=black@0:s=$2x$3,format=rgba,geq=r='$4':g='$5':b='$6':a='$7'" -frames:v 1 "$1"
}

mkdir -p vovizodi/guidemap vovizodi/image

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
