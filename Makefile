# The front door: every target installs what is missing, configures once and builds with all cores.
# CMake re-runs its own configure step when a CMakeLists.txt changes, so configuring is only needed
# when a preset's build folder has no build.ninja yet.

JOBS := $(shell nproc)
ARGS ?=
# make fuzz: seconds each fuzz target runs, and how many processes run it at once.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= $(JOBS)
# make soak: how many whole games the random player plays, and how many times the program is killed while
# it writes its save slot.
GAMES ?= 200
SOAK_KILLS ?= 200

.PHONY: deps deps-clang deps-fuzz build-default build-asan build-clang build-fuzz play test asan clang fuzz soak \
	format clean

deps:
	@bash tools/install-deps.sh

deps-clang:
	@bash tools/install-deps.sh clang-14

# libFuzzer's runtime is a package of its own.
deps-fuzz:
	@bash tools/install-deps.sh clang-14 libclang-rt-14-dev

build/%/build.ninja: | deps
	cmake --preset $*

build/clang/build.ninja: | deps-clang

build/fuzz/build.ninja: | deps-fuzz

build-default: deps build/default/build.ninja
	cmake --build build/default --parallel $(JOBS)

build-asan: deps build/asan/build.ninja
	cmake --build build/asan --parallel $(JOBS)

build-clang: deps-clang build/clang/build.ninja
	cmake --build build/clang --parallel $(JOBS)

build-fuzz: deps-fuzz build/fuzz/build.ninja
	cmake --build build/fuzz --parallel $(JOBS)

play: build-default
	build/default/pellmar $(ARGS)

test: build-default
	ctest --preset default

asan: build-asan
	ctest --preset asan

clang: build-clang
	ctest --preset clang

fuzz: build-fuzz
	bash tools/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_JOBS)

soak: build-default
	bash tools/game-soak.sh $(GAMES)
	bash tools/save-soak.sh $(SOAK_KILLS)

format:
	git ls-files -z '*.h' '*.cpp' | xargs -0 -r clang-format -i

clean:
	rm -rf build
