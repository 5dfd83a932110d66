# A thin front for the CMake presets. JOBS limits how many compilers and tests run at once.
JOBS ?= $(shell nproc)
SOURCES = git ls-files -co --exclude-standard -z

.PHONY: play build test sanitize format check-format lint packages

play: build
	build/release/bin/vantrel

build: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target game

test: build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

sanitize: build/sanitize/build.ninja
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

format: packages
	$(SOURCES) '*.cpp' '*.h' | xargs -0 -n 40 -P $(JOBS) clang-format-19 -i

check-format: packages
	$(SOURCES) '*.cpp' '*.h' | xargs -0 -n 40 -P $(JOBS) clang-format-19 --dry-run --Werror

lint: build/release/build.ninja
	$(SOURCES) '*.cpp' | xargs -0 -n 4 -P $(JOBS) clang-tidy-19 -p build/release --quiet

packages:
	@scripts/install-packages

build/%/build.ninja: | packages
	cmake --preset $*
