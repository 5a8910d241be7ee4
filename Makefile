# The front door: every target installs what is missing, configures once and builds with all cores.
# CMake re-runs its own configure step when a CMakeLists.txt changes, so configuring is only needed
# when a preset's build folder has no build.ninja yet.

JOBS := $(shell nproc)
ARGS ?=

.PHONY: deps build-default build-asan play test asan format clean

deps:
	@bash tools/install-deps.sh

build/%/build.ninja: | deps
	cmake --preset $*

build-default: deps build/default/build.ninja
	cmake --build build/default --parallel $(JOBS)

build-asan: deps build/asan/build.ninja
	cmake --build build/asan --parallel $(JOBS)

play: build-default
	build/default/pellmar $(ARGS)

test: build-default
	ctest --preset default

asan: build-asan
	ctest --preset asan

format:
	git ls-files -z '*.h' '*.cpp' | xargs -0 -r clang-format -i

clean:
	rm -rf build
