#!/usr/bin/env bash
# Builds Sweet Rings for the browser into build/web/, serves it, tests it.
#   scripts/web.sh               build the page into build/web/
#   scripts/web.sh serve [--lan] [PORT]
#                                build, then serve it on http://localhost:PORT (8080);
#                                with --lan on the machine's network address too,
#                                for a phone on the same network
#   scripts/web.sh test          build, then the browser tests (Chromium, Firefox ESR,
#                                WebKitGTK) and the runs under node
#   scripts/web.sh bench         build, then the bytes on the wire, the time to the menu
#                                on broadband and on a throttled phone network, and
#                                Lighthouse's scores
# On a fresh Debian 12 it installs what it needs with apt-get (through sudo
# when not root). SDL2 and its companions are built from Debian's source
# packages, fetched with an apt configuration of our own, once: they stay in
# build/web-libs/ and are reused while it is there. npm packages come pinned
# by web/package-lock.json.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mode="${1:-build}"
jobs="${SWEET_WEB_JOBS:-$(nproc)}"

build="$root/build"
libs="$build/web-libs"    # sources, prefix and emscripten cache: kept between builds
tools="$build/web-tools"  # the native art and sound generators
assets="$build/web-assets"
game="$build/web-game"    # the game compiled to WebAssembly
out="$build/web"          # the page, as served
prefix="$libs/prefix"

say() { printf '\033[1mweb:\033[0m %s\n' "$*"; }
# Runs a step quietly into a log; shows the log's end when it fails.
quiet() {
  local log="$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "web: failed, the whole log is $log" >&2
    return 1
  fi
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

install_packages() {
  scripts/setup.sh
  local want=(emscripten chromium dpkg-dev vorbis-tools pngquant optipng brotli ninja-build cmake)
  # The browser tests' other two engines, a screen for their windows, WebGL
  # on it through Mesa, and a sound server for their pages' sound.
  want+=(firefox-esr webkit2gtk-driver xvfb libgl1-mesa-dri pulseaudio)
  # A machine may carry Node.js from elsewhere, whose npm conflicts with
  # Debian's: the commands are what matter.
  command -v node >/dev/null || want+=(nodejs)
  command -v npm >/dev/null || want+=(npm)
  local missing=()
  for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Debian's emscripten keeps its cache in a read-only system folder; ours
# starts as a copy of it and grows in the build folder.
emscripten_config() {
  export EM_CONFIG="$libs/emscripten.config"
  export NODE_PATH=/usr/share/nodejs # acorn, for emcc's JavaScript passes
  [ -f "$EM_CONFIG" ] && return 0
  mkdir -p "$libs"
  rm -rf "$libs/emcache"
  cp -r /usr/share/emscripten/cache "$libs/emcache"
  sed -e '/^FROZEN_CACHE/d' -e '/^CACHE/d' -e '/^PORTS/d' /usr/share/emscripten/.emscripten \
    >"$EM_CONFIG.tmp"
  {
    echo
    echo "FROZEN_CACHE = False"
    echo "CACHE = '$libs/emcache'"
    echo "PORTS = '$libs/emports'"
  } >>"$EM_CONFIG.tmp"
  mv "$EM_CONFIG.tmp" "$EM_CONFIG"
}

# The source packages through an apt setup of our own: the machine's
# sources as deb-src, lists and archives in the build folder.
fetch_sources() {
  local src="$libs/src"
  [ -f "$src/fetched.stamp" ] && return 0
  local apt="$libs/apt"
  rm -rf "$apt" "$src"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/archives/partial" "$src"
  : >"$apt/sources.list"
  local found=0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
    found=1
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
    [ -s "$apt/sources.list" ] && found=1
  fi
  [ "$found" = 1 ] || { echo "web: no apt sources to read Debian's source packages from" >&2; return 1; }
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache::Archives=$apt/archives"
    -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
  say "fetching the source packages of SDL2, SDL2_image, SDL2_ttf, SDL2_mixer and freetype"
  quiet "$libs/apt.log" apt-get "${opts[@]}" update
  (cd "$src" && quiet "$libs/apt-source.log" apt-get "${opts[@]}" source \
    libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype)
  touch "$src/fetched.stamp"
}

# The unpacked source folder of a package, by its name's start.
source_dir() {
  local d
  for d in "$libs/src/$1"-[0-9]*/; do
    [ -d "$d" ] && { echo "${d%/}"; return 0; }
  done
  echo "web: no source folder for $1 in $libs/src" >&2
  return 1
}

# Configures, builds and installs one library into the prefix, once.
build_lib() {
  local name="$1" dir="$2"
  shift 2
  [ -f "$prefix/$name.stamp" ] && return 0
  say "building $name for the web"
  local b="$libs/build-$name"
  rm -rf "$b"
  quiet "$libs/$name.log" emcmake cmake -S "$dir" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="-O2" "$@"
  quiet "$libs/$name.build.log" cmake --build "$b" -j "$jobs"
  quiet "$libs/$name.install.log" cmake --install "$b"
  touch "$prefix/$name.stamp"
}

# SDL's configure asks the compiler some 130 questions (is there a
# strtod, a malloc.h...) and each costs a compile and link with emcc:
# minutes on two cores, with answers that never change for one SDL and one
# emscripten. web/sdl2-checks.cmake holds the answers a full configure gave
# for the pair named in its first line; for another pair SDL asks again, and
# its answers are written into the build folder, to replace that file.
sdl_checks_pair() { echo "# for $(basename "$1") with $(emcc --version | head -n 1)"; }

sdl_checks_seed() {
  local seed="$root/web/sdl2-checks.cmake"
  [ -f "$seed" ] && [ "$(head -n 1 "$seed")" = "$(sdl_checks_pair "$1")" ] && echo "-C$seed"
  return 0
}

sdl_checks_write() {
  local b="$libs/build-sdl2" out="$libs/sdl2-checks.cmake"
  [ -f "$b/CMakeCache.txt" ] || return 0
  {
    sdl_checks_pair "$1"
    echo "# What SDL's configure found (scripts/web.sh writes this from a full configure)."
    sed -n -E 's/^((HAVE_|LIBC_IS_)[A-Za-z0-9_]*|STDC_HEADERS):INTERNAL=(.*)$/set(\1 "\3" CACHE INTERNAL "")/p' \
      "$b/CMakeCache.txt"
  } >"$out"
  say "SDL's configure answers are in $out: copy it to web/ to skip the questions next time"
}

build_libraries() {
  fetch_sources
  local sdl seed
  sdl="$(source_dir libsdl2)"
  seed="$(sdl_checks_seed "$sdl")"
  # SDL for a canvas, WebGL, the Web Audio and the browser's events: the
  # rest (joysticks, haptics, sensors, threads...) is not built, which keeps
  # a 2-core build short.
  build_lib sdl2 "$sdl" ${seed:+"$seed"} -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF \
    -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILE=ON -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
    -DSDL_LOADSO=OFF -DSDL_CPUINFO=ON -DSDL_ATOMIC=ON
  [ -n "$seed" ] || [ -f "$libs/sdl2-checks.cmake" ] || sdl_checks_write "$sdl"
  build_lib sdl2-image "$(source_dir libsdl2-image)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  # Vorbis through the stb_vorbis that SDL2_mixer carries; WAV for anything
  # left uncompressed.
  build_lib sdl2-mixer "$(source_dir libsdl2-mixer)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OGG=ON -DSDL2MIXER_OGG_STB=ON -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_CMD=OFF
  build_lib freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_lib sdl2-ttf "$(source_dir libsdl2-ttf)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -Dfreetype_DIR="$prefix/lib/cmake/freetype" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
  # Header-only libraries from Debian's packages, in a folder of their own
  # so the rest of /usr/include stays out of the WebAssembly build.
  local h="$prefix/header-only"
  if [ ! -f "$h/stamp" ]; then
    mkdir -p "$h"
    cp -r /usr/include/nlohmann /usr/include/CLI "$h/"
    cp /usr/include/SimpleIni.h "$h/"
    touch "$h/stamp"
  fi
}

build_tools() {
  say "building the art and sound generators"
  quiet "$build/web-tools.log" cmake -S "$root" -B "$tools" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSWEET_BUILD_BENCH=OFF -DSWEET_ASSETS=OFF
  quiet "$build/web-tools.build.log" cmake --build "$tools" -j "$jobs" \
    --target sweet-assetgen sweet-soundgen
}

# The art at the canvas's own size (a phone shows the canvas at about that
# many pixels), reduced to palettes where that looks the same, then
# recompressed losslessly; the sounds as Ogg Vorbis in mono at a phone
# speaker's bit rate. Drawn again only when a generator changed.
build_assets() {
  local stamp="$assets/assets.stamp"
  if [ -f "$stamp" ] && [ "$stamp" -nt "$tools/sweet-assetgen" ] &&
    [ "$stamp" -nt "$tools/sweet-soundgen" ] && [ "$stamp" -nt "$0" ]; then
    return 0
  fi
  say "drawing the art and making the sounds for the web"
  rm -rf "$assets"
  mkdir -p "$assets/sounds"
  quiet "$build/web-assetgen.log" "$tools/sweet-assetgen" --out "$assets" --scale 1
  # Palettes only where the result keeps to the quality asked; the rest stay
  # as they were drawn. The home-screen icons too: the browser fetches them
  # with the page.
  local dir
  for dir in "$assets/images" "$assets/icons"; do
    (cd "$dir" && ls -- *.png | xargs -P "$jobs" -n 16 pngquant --quality=60-85 \
      --speed 6 --skip-if-larger --strip --ext .png --force 2>/dev/null) || true
    (cd "$dir" && ls -- *.png | xargs -P "$jobs" -n 16 optipng -quiet -o2 -strip all)
  done
  local wav="$build/web-wav"
  rm -rf "$wav"
  quiet "$build/web-soundgen.log" "$tools/sweet-soundgen" --out "$wav"
  # The music also at 24 kHz: a phone's speaker gives nothing above the
  # 12 kHz that keeps, and it is most of the sounds' bytes.
  local f rate
  for f in "$wav"/sounds/*.wav; do
    rate=()
    case "$f" in *Music*) rate=(--resample 24000) ;; esac
    quiet "$build/web-oggenc.log" oggenc -Q --downmix "${rate[@]}" -q 0 \
      -o "$assets/sounds/$(basename "${f%.wav}").ogg" "$f"
  done
  rm -rf "$wav"
  # The font, as the desktop's asset folder holds it: the page's data file
  # packs it, and the build under node checks for it.
  mkdir -p "$assets/fonts"
  cp /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf "$assets/fonts/"
  touch "$stamp"
}

build_game() {
  say "compiling the game to WebAssembly"
  quiet "$build/web-game.log" emcmake cmake -S "$root/web" -B "$game" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" \
    -DSWEET_WEB_PREFIX="$prefix" -DSWEET_WEB_ASSETS="$assets"
  quiet "$build/web-game.build.log" cmake --build "$game" -j "$jobs"
}

npm_packages() {
  [ -d web/node_modules ] && [ web/node_modules/.package-lock.json -nt web/package-lock.json ] &&
    return 0
  say "installing the pinned npm packages"
  (cd web && quiet "$build/web-npm.log" npm ci --no-audit --no-fund)
}

build_page() {
  say "writing the page into build/web"
  rm -rf "$out"
  mkdir -p "$out"
  cp "$game"/sweet-rings.{js,wasm,data.json} "$game"/sweet-rings*.data "$out/"
  cp web/page/* "$out/"
  node web/tools/inline-css.js "$out"
  # The home-screen icons are the program's own, as the art generator drew
  # them for the asset folder.
  mkdir -p "$out/icons"
  cp "$assets"/icons/sweet-rings-{32,192,512,maskable-512}.png "$out/icons/"
  node web/tools/stamp.js "$out"
  precompress "$out"
}

# A Brotli and a gzip copy beside each file that shrinks by a tenth or
# more, for a server that sends them to browsers that take them
# (web/tools/serve.js does; web/README.md tells how for other servers).
precompress() {
  local f
  while IFS= read -r -d '' f; do
    brotli -q 11 -f -k -o "$f.br" "$f"
    gzip -9 -n -k -f "$f"
    if [ $(($(stat -c %s "$f.br") * 10)) -gt $(($(stat -c %s "$f") * 9)) ]; then
      rm -f "$f.br" "$f.gz"
    fi
  done < <(find "$1" -type f ! -name '*.br' ! -name '*.gz' -print0)
}

case "$mode" in
  build | serve | test | bench) ;;
  *)
    echo "usage: scripts/web.sh [build | serve [--lan] [PORT] | test | bench]" >&2
    exit 2
    ;;
esac

mkdir -p "$build"
start=$SECONDS
install_packages
emscripten_config
build_libraries
build_tools
build_assets
build_game
npm_packages
build_page
say "built in $((SECONDS - start)) s: $(du -sh "$out" | cut -f1) in $out"

case "$mode" in
  serve)
    shift
    lan=()
    [ "${1:-}" = --lan ] && { lan=(--lan); shift; }
    exec node web/tools/serve.js "$out" "${1:-8080}" "${lan[@]}"
    ;;
  test)
    SWEET_WEB_DIR="$out" SWEET_SCREENS_DIR="$build/web-screens" \
      node --test web/test/reference-runs.test.js web/test/browser.test.js \
      web/test/engines.test.js web/test/loading.test.js web/test/serve.test.js
    ;;
  bench) node bench/web_bench.js "$out" ;;
esac
