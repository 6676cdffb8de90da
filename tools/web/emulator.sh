#!/bin/sh
# CMake's cross-compiling emulator for emcmake: Node 20 refuses the flag emcmake passes by default.
exec node --no-experimental-fetch "$@"
