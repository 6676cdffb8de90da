# Thin wrapper over CMake presets. `make play` plays the game, `make test` runs the tests;
# both install missing Debian packages and build from nothing.
JOBS ?= $(shell nproc)

.PHONY: help play test ci ci-clang sanitize fuzz bench bench-pinned build release deps art clean web play-web test-web bench-web

help:
	@echo "make play      plays the game (builds only the desktop host; off-screen demo without a display)"
	@echo "make test      installs what is missing, builds everything and runs every test (PRESET=ci as CI)"
	@echo "make ci        the test run with every warning an error"
	@echo "make ci-clang  the same build compiled with clang, every warning an error (no tests run)"
	@echo "make sanitize  the whole suite under the address and undefined-behaviour sanitizers"
	@echo "make fuzz      the fuzz targets (FUZZ_SECONDS each, default 600)"
	@echo "make bench     builds the release tree and runs every benchmark (the service load too)"
	@echo "make bench-pinned  the start-up and full-game benchmarks on two processors (0 and 1)"
	@echo "make build     debug build of everything, no tests run"
	@echo "make release   release build of everything"
	@echo "make deps      installs the Debian packages the build and the tests need"
	@echo "make art       regenerates Images/ from assets/"
	@echo "make web       the game as a web page in build/web/site/"
	@echo "make play-web  the web page served by nginx on http://127.0.0.1:8088/"
	@echo "make test-web  the web page's browser tests in headless chromium"
	@echo "make bench-web the web page's benchmark in headless chromium"
	@echo "make clean     removes build/"

# Only the host and the game it links: no test or benchmark stands between a fresh clone and play.
play:
	tools/deps.sh build
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target velora-host
	tools/play.sh build/release

deps:
	tools/deps.sh test

# PRESET=ci is the same debug build with every warning an error, as CI runs it.
PRESET ?= debug
test:
	tools/deps.sh test
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)

ci:
	$(MAKE) test PRESET=ci

# The ci build again with clang, whose warnings differ from gcc's; the suite ran in `make ci`.
ci-clang:
	tools/deps.sh clang
	cmake --preset ci-clang >/dev/null
	cmake --build --preset ci-clang -j $(JOBS)

sanitize:
	tools/deps.sh test
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

build:
	tools/deps.sh build
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

release:
	tools/deps.sh build
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

# libFuzzer targets under the sanitizers (clang): the committed inputs, then FUZZ_SECONDS of
# fuzzing per target.
FUZZ_SECONDS ?= 600
fuzz:
	tools/deps.sh fuzz
	JOBS=$(JOBS) tools/fuzz.sh $(FUZZ_SECONDS)

bench: release
	tools/deps.sh bench
	for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done
	echo "== bench/service-load.sh"; bench/service-load.sh

# A slower machine's stand-in: the start-up (against the bare first frame) and the full game on
# two processors.
bench-pinned: release
	taskset -c 0,1 build/release/bin/bench_StartupBench
	taskset -c 0,1 build/release/bin/bench_FullGameBench

art:
	tools/deps.sh art
	python3 assets/generate.py

# The game as a web page (build/web/site/), served on 127.0.0.1 and tested in headless Chromium.
web:
	JOBS=$(JOBS) tools/web/build.sh

play-web: web
	tools/web/serve.sh

test-web: web
	tools/web/test.sh

bench-web: web
	tools/web/test.sh bench

clean:
	rm -rf build
