# A thin front for the CMake presets. JOBS limits how many compilers, bake jobs and tests run at once.
JOBS ?= $(shell nproc)
export JOBS
SOURCES = git ls-files -co --exclude-standard -z

.PHONY: play build test sanitize fuzz coverage format check-format lint packages

play: build
	build/release/bin/vantrel

build: packages build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target game

test: packages build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	ctest --preset release -j $(JOBS)

sanitize: packages build/sanitize/build.ninja
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Fuzzes each reader of outside files for FUZZ_SECONDS. An input that breaks one is left in build/fuzz.
FUZZ_SECONDS ?= 600
fuzz: build build/fuzz/build.ninja
	cmake --build --preset fuzz -j $(JOBS)
	ln -sfn ../release/data build/fuzz/data
	cd build/fuzz && printf '%s\n' saves settings packs | xargs -P 3 -I % \
		env VANTREL_FUZZ=% bin/vantrel-fuzz corpus-% -max_total_time=$(FUZZ_SECONDS) -timeout=10 -close_fd_mask=2 -artifact_prefix=%-

# Runs every play script and program test on a build that counts the lines that they run, and lists the files of src/game
# that they leave unrun. The build's own bake is not counted.
coverage: packages build/coverage/build.ninja
	LLVM_PROFILE_FILE=/dev/null cmake --build --preset coverage -j $(JOBS)
	scripts/coverage build/coverage $(JOBS)

format: packages
	$(SOURCES) '*.cpp' '*.h' | xargs -0 -n 40 -P $(JOBS) clang-format-19 -i

check-format: packages
	$(SOURCES) '*.cpp' '*.h' | xargs -0 -n 40 -P $(JOBS) clang-format-19 --dry-run --Werror

lint: build/release/build.ninja
	$(SOURCES) '*.cpp' | xargs -0 -n 4 -P $(JOBS) clang-tidy-19 -p build/release --quiet
	$(SOURCES) '*.cpp' | tr '\0' '\n' | cppcheck --file-list=- -j $(JOBS) --quiet --error-exitcode=1 \
		--std=c++20 --language=c++ --library=googletest --enable=warning,performance,portability \
		--suppressions-list=.cppcheck-suppressions -Isrc -I.

packages:
	@scripts/install-packages

build/%/build.ninja: | packages
	cmake --preset $*
