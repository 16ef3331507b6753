# Fumač: `make run` plays the game, `make test` runs every test,
# `make package` builds the .deb, `make web` builds the browser site,
# `make web-run` serves it.
BUILD ?= build
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= OFF

.PHONY: run test build deps package clean web web-run

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUMAC_WERROR=$(WERROR) > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cd $(BUILD) && ./fumac

test: build web
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)

package: build
	@cd $(BUILD) && cpack -G DEB

# The same core built by the web toolchain: the site in $(WEB_BUILD)/site/,
# and the scenario runner for Node.
web: deps
	@emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DFUMAC_WERROR=$(WERROR) > /dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)

web-run: web
	@echo "Fumač plays on http://localhost:$(WEB_PORT)/ (Ctrl+C stops the server)"
	@cd $(WEB_BUILD)/site && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
