# Thin wrapper over CMake presets. `make play` plays the game, `make test` runs the tests;
# both install missing Debian packages and build from nothing.
JOBS ?= $(shell nproc)

.PHONY: play test ci sanitize fuzz bench build release deps art clean

play: release
	tools/play.sh build/release

# PRESET=ci is the same debug build with every warning an error, as CI runs it.
PRESET ?= debug
test:
	tools/deps.sh test
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)

ci:
	$(MAKE) test PRESET=ci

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
	for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

art:
	tools/deps.sh art
	python3 assets/generate.py

clean:
	rm -rf build
