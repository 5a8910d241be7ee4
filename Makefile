# The front door: every target installs what is missing, configures once and builds with all cores.
# CMake re-runs its own configure step when a CMakeLists.txt changes, so configuring is only needed
# when a preset's build folder has no build.ninja yet.

JOBS := $(shell nproc)
ARGS ?=

.PHONY: deps deps-clang build-default build-asan build-clang play test asan clang format clean

deps:
	@bash tools/install-deps.sh

deps-clang:
	@bash tools/install-deps.sh clang-14

build/%/build.ninja: | deps
	cmake --preset $*

build/clang/build.ninja: | deps-clang

build-default: deps build/default/build.ninja
	cmake --build build/default --parallel $(JOBS)

build-asan: deps build/asan/build.ninja
	cmake --build build/asan --parallel $(JOBS)

build-clang: deps-clang build/clang/build.ninja
	cmake --build build/clang --parallel $(JOBS)

play: build-default
	build/default/pellmar $(ARGS)

test: build-default
	ctest --preset default

asan: build-asan
	ctest --preset asan

clang: build-clang
	ctest --preset clang

format:
	git ls-files -z '*.h' '*.cpp' | xargs -0 -r clang-format -i

clean:
	rm -rf build
