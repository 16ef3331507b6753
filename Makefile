# Fumač: `make run` plays the game, `make test` runs every test,
# `make package` builds the .deb.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF

.PHONY: run test build deps package clean

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUMAC_WERROR=$(WERROR) > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cd $(BUILD) && ./fumac

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
