# Fumač: `make run` plays the game, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF

.PHONY: run test build deps clean

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUMAC_WERROR=$(WERROR) > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cd $(BUILD) && ./fumac

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
