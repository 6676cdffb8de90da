#!/usr/bin/env bash
# Builds the web build's libraries (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, FreeType, HarfBuzz,
# libpng, zlib, pugixml, Jansson) as static WebAssembly libraries from Debian's source packages,
# with emcc on a fixed list of files per library: their own configure steps would link a test
# program for every check, which takes many minutes. The result is kept in
# OUT/KEY/prefix (include/, lib/), KEY naming every source version and this script's own hash,
# so a second run with the same sources returns at once. Prints the prefix on its last line.
#
#   tools/web/build-deps.sh [OUT]        OUT defaults to build/web/deps; JOBS to nproc
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
OUT="$(mkdir -p "${1:-$ROOT/build/web/deps}" && cd "${1:-$ROOT/build/web/deps}" && pwd)"
JOBS="${JOBS:-$(nproc)}"
PACKAGES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz libpng1.6 zlib
          pugixml jansson)
export EM_CACHE_QUIET=1

say() { echo "build-deps: $*" >&2; }

# Source packages come from the same archive as the binary ones: add its deb-src lines once.
ensure_sources() {
    local list=/etc/apt/sources.list.d/velora-web-src.sources
    if ! apt-cache showsrc zlib 2>/dev/null | grep -q '^Version'; then
        [ -f "$list" ] || sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources |
            sed 's/^Types: deb$/Types: deb-src/' >"$list"
        apt-get update -q >/dev/null
    fi
}

version_of() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1; }

ensure_sources
key=""
for package in "${PACKAGES[@]}"; do
    key+="$package=$(version_of "$package");"
done
key+="script=$(sha256sum "$0" | cut -c1-16)"
hash="$(echo "$key" | sha256sum | cut -c1-16)"
PREFIX="$OUT/$hash/prefix"
if [ -f "$OUT/$hash/done" ]; then
    echo "$PREFIX"
    exit 0
fi
say "building the libraries ($key) into $OUT/$hash"
WORK="$OUT/$hash/work"
# Only the newest set is kept.
find "$OUT" -mindepth 1 -maxdepth 1 ! -name sources -exec rm -rf {} +
mkdir -p "$WORK/src" "$PREFIX/include" "$PREFIX/lib"

# Sources: downloaded once per version into OUT/sources, unpacked with Debian's patches.
mkdir -p "$OUT/sources"
for package in "${PACKAGES[@]}"; do
    version="$(version_of "$package")"
    dsc="$package"_"${version#*:}".dsc
    if [ ! -f "$OUT/sources/$dsc" ]; then
        (cd "$OUT/sources" && apt-get source --download-only -q "$package=$version" >/dev/null)
    fi
    (cd "$WORK/src" && dpkg-source -x "$OUT/sources/$dsc" "$package" >/dev/null)
done
S="$WORK/src"

CFLAGS=(-O2 -DNDEBUG -w)

# One source file to an object named after its path; FLAGS and OBJECTS come from compile.
compile_one() {
    local file="$1" cc=emcc
    case "$file" in *.cc | *.cpp) cc=em++ ;; esac
    # shellcheck disable=SC2086
    $cc $FLAGS -c "$file" -o "$OBJECTS/$(echo "${file#"$S"/}" | tr '/' '_').o" ||
        { echo "build-deps: cannot compile $file" >&2; return 255; }
}
export -f compile_one

# compile LIB FLAGS... -- FILES...: every file to an object, JOBS at a time, then one archive.
compile() {
    local lib="$1" flags=()
    shift
    while [ "$1" != "--" ]; do flags+=("$1"); shift; done
    shift
    export OBJECTS="$WORK/obj/$lib" FLAGS="${CFLAGS[*]} ${flags[*]}" S
    mkdir -p "$OBJECTS"
    printf '%s\n' "$@" | xargs -P "$JOBS" -n 1 bash -c 'compile_one "$1"' _
    emar rcs "$PREFIX/lib/lib$lib.a" "$OBJECTS"/*.o
    say "lib$lib.a: $# files"
}

# zlib
Z="$S/zlib"
compile z -DHAVE_UNISTD_H -- "$Z"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
cp "$Z"/zlib.h "$Z"/zconf.h "$PREFIX/include/"

# libpng, with the options of its default build
P="$S/libpng1.6"
cp "$P/scripts/pnglibconf.h.prebuilt" "$P/pnglibconf.h"
compile png -I"$P" -I"$PREFIX/include" -- "$P"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
cp "$P"/png.h "$P"/pngconf.h "$P"/pnglibconf.h "$PREFIX/include/"

# FreeType: the modules a TrueType font needs
F="$S/freetype"
cat >"$WORK/velora-ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
compile freetype -DFT2_BUILD_LIBRARY -DFT_CONFIG_MODULES_H='"velora-ftmodule.h"' -I"$WORK" \
    -DFT_CONFIG_OPTION_SYSTEM_ZLIB -I"$PREFIX/include" -I"$F/include" -- \
    "$F"/src/base/{ftsystem,ftinit,ftdebug,ftbase,ftbbox,ftbitmap,ftglyph,ftmm,ftstroke,ftsynth,ftfstype,ftgasp}.c \
    "$F"/src/{autofit/autofit,truetype/truetype,sfnt/sfnt,smooth/smooth,psnames/psnames,gzip/ftgzip}.c
cp -r "$F/include/." "$PREFIX/include/freetype2/"
cp "$WORK/velora-ftmodule.h" "$PREFIX/include/freetype2/"

# HarfBuzz, its single-file build over FreeType (text is shaped as on the desktop)
H="$S/harfbuzz"
compile harfbuzz -DHAVE_FREETYPE=1 -DHB_NO_MT -I"$PREFIX/include/freetype2" -- "$H/src/harfbuzz.cc"
mkdir -p "$PREFIX/include/harfbuzz"
cp "$H"/src/hb*.h "$PREFIX/include/harfbuzz/"

# SDL2: the sources of the emscripten configuration (video, OpenGL ES 2 renderer, audio,
# events, no threads)
D="$S/libsdl2"
sdl_dirs=(. atomic audio audio/emscripten audio/dummy audio/disk cpuinfo dynapi events file
          filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten joystick/virtual
          loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten
          render render/opengles2 render/software sensor sensor/dummy stdlib thread
          thread/generic timer timer/unix video video/emscripten video/yuv2rgb)
sdl_files=()
for dir in "${sdl_dirs[@]}"; do
    sdl_files+=("$D/src/$dir"/*.c)
done
compile SDL2 -I"$D/include" -- "${sdl_files[@]}"
mkdir -p "$PREFIX/include/SDL2"
cp "$D"/include/*.h "$PREFIX/include/SDL2/"

SDLINC=(-I"$PREFIX/include/SDL2" -I"$PREFIX/include")
# SDL2_image: PNG through libpng, JPEG through its bundled decoder
I="$S/libsdl2-image"
compile SDL2_image "${SDLINC[@]}" -DLOAD_PNG -DLOAD_JPG -DUSE_STBIMAGE -DLOAD_BMP -- \
    "$I"/{IMG,IMG_png,IMG_jpg,IMG_stb,IMG_bmp,IMG_avif,IMG_gif,IMG_jxl,IMG_lbm,IMG_pcx,IMG_pnm,IMG_qoi,IMG_svg,IMG_tga,IMG_tif,IMG_webp,IMG_WIC,IMG_xcf,IMG_xpm,IMG_xv,IMG_xxx}.c
cp "$I/SDL_image.h" "$PREFIX/include/SDL2/"

# SDL2_ttf over FreeType and HarfBuzz
T="$S/libsdl2-ttf"
compile SDL2_ttf "${SDLINC[@]}" -I"$PREFIX/include/freetype2" -I"$PREFIX/include/harfbuzz" \
    -DTTF_USE_HARFBUZZ=1 -- "$T/SDL_ttf.c"
cp "$T/SDL_ttf.h" "$PREFIX/include/SDL2/"

# SDL2_mixer: WAVE (every sound of the game), AIFF and VOC
M="$S/libsdl2-mixer"
compile SDL2_mixer "${SDLINC[@]}" -I"$M/include" -I"$M/src" -I"$M/src/codecs" -DMUSIC_WAV -- \
    "$M"/src/{effect_position,effect_stereoreverse,effects_internal,mixer,music,utils}.c \
    "$M"/src/codecs/{load_aiff,load_voc,mp3utils,music_wav}.c
cp "$M/include/SDL_mixer.h" "$PREFIX/include/SDL2/"

# pugixml
X="$S/pugixml"
compile pugixml -- "$X/src/pugixml.cpp"
cp "$X"/src/pugixml.hpp "$X"/src/pugiconfig.hpp "$PREFIX/include/"

# Jansson
J="$S/jansson"
sed -e 's/@json_inline@/inline/' -e 's/@json_have_long_long@/1/' -e 's/@json_have_localeconv@/1/' \
    -e 's/@json_have_atomic_builtins@/1/' -e 's/@json_have_sync_builtins@/1/' \
    "$J/src/jansson_config.h.in" >"$PREFIX/include/jansson_config.h"
printf '#define %s 1\n' HAVE_STDINT_H HAVE_UNISTD_H HAVE_FCNTL_H HAVE_SYS_TIME_H HAVE_SYS_TYPES_H \
    HAVE_SYS_STAT_H HAVE_GETTIMEOFDAY HAVE_ATOMIC_BUILTINS HAVE_SYNC_BUILTINS \
    >"$WORK/jansson_private_config.h"
echo '#define INITIAL_HASHTABLE_ORDER 3' >>"$WORK/jansson_private_config.h"
compile jansson -DHAVE_CONFIG_H -I"$PREFIX/include" -I"$WORK" -- \
    "$J"/src/{dump,error,hashtable,hashtable_seed,load,memory,pack_unpack,strbuffer,strconv,utf,value,version}.c
cp "$J/src/jansson.h" "$PREFIX/include/"

rm -rf "$WORK"
touch "$OUT/$hash/done"
say "done"
echo "$PREFIX"
