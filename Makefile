# Tessel's two commands: `make play` and `make test`. `make bench` builds and runs the benchmarks.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
DATA       ?= play-data
# `make play` without PLAY_ARGS plays the built-in road: a first launch (no save in the data folder yet) from
# the boot scene through the first stage and its clear into the second stage and home; a later launch from
# the home screen into a stage. PLAY_ARGS replaces that script (`PLAY_ARGS="--scene Stage101 --script f"`).
PLAY_SCRIPT = app/play/$(if $(wildcard $(DATA)/game.bin),later-launch,first-launch).txt
PLAY_ARGS  ?= --script $(PLAY_SCRIPT)
JOBS       ?= $(shell nproc)
# The sanitizer pass is built with clang, so every `make test` also keeps the tree compiling with it.
ASAN_CXX   ?= clang++-14
ASAN_CC    ?= clang-14
CMAKE_FLAGS = -G Ninja -DTESSEL_WERROR=ON
# The sanitizer build also builds the fuzz targets when clang is there; `make test` runs each for a few seconds.
FUZZ       ?= $(if $(shell command -v $(ASAN_CXX) 2>/dev/null),ON,OFF)
FUZZ_SECONDS ?= 5

.PHONY: deps configure build build-asan play test test-plain test-asan test-fuzz bench clean

deps:
	@scripts/setup-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=$(ASAN_CXX) -DCMAKE_C_COMPILER=$(ASAN_CC) \
		-DCMAKE_BUILD_TYPE=Debug -DTESSEL_SANITIZE=ON -DTESSEL_FUZZ=$(FUZZ) \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# Builds the runner alone, not the test programs.
play: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tessel
	@mkdir -p $(DATA)
	$(BUILD)/app/tessel play --data $(DATA) $(PLAY_ARGS)

test-plain: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# New inputs go to a corpus folder in the build tree; fuzz/corpus holds the seeds.
test-fuzz: build-asan
	@if [ -x $(ASAN_BUILD)/fuzz/tessel_api_fuzz ]; then \
		mkdir -p $(ASAN_BUILD)/fuzz/corpus-api && \
		{ $(ASAN_BUILD)/fuzz/tessel_api_fuzz -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/api.dict $(ASAN_BUILD)/fuzz/corpus-api fuzz/corpus \
			>$(ASAN_BUILD)/fuzz/api.log 2>&1 || { tail -n 40 $(ASAN_BUILD)/fuzz/api.log; exit 1; }; } && \
		tail -n 1 $(ASAN_BUILD)/fuzz/api.log; \
	else echo "test-fuzz: no fuzz target (needs $(ASAN_CXX)); skipped"; fi

test: test-plain test-asan test-fuzz

bench: deps
	@cmake -S . -B $(BENCH_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTESSEL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD)
