# A thin layer over the CMake presets. `make PRESET=dev ...` compiles faster and runs slower.
PRESET ?= release
VARIANT ?= 737-800
# How many jobs the build and the tests run at once: by default, one for each core.
JOBS ?= $(shell nproc)
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
BUILD := build/$(PRESET)
SOURCES = $(shell find $(wildcard src host artwork data tests bench) -name '*.h' -o -name '*.cpp')

.PHONY: all fly rigwright graphical-display test format check-format packages clean

all: $(BUILD)/build.ninja | packages
	cmake --build --preset $(PRESET)

# Each variant leaves its pictures in a folder of its own, so that one flight does not overwrite another's.
FLIGHT := $(BUILD)/flight/$(VARIANT)
fly: all
	@mkdir -p $(FLIGHT)
	@cd $(FLIGHT) && "$(CURDIR)/$(BUILD)/bin/vyrn-host" --variant $(VARIANT) "$(CURDIR)/flights/sample.flight"
	@echo "The flight's pictures are in $(FLIGHT)"

# Rigwright works on an installation of its own, copied from the sample at its first run, so that what it saves never
# reaches the sample that make fly and the tests start from. The modules and the program are brought up to date each time.
OWN_SIM := $(BUILD)/own-sim
rigwright: graphical-display all
	@[ -d $(OWN_SIM) ] || cp -r $(BUILD)/sim $(OWN_SIM)
	@cp -ru $(BUILD)/sim/Gauges/. $(OWN_SIM)/Gauges/
	@cp -u $(BUILD)/sim/Vyrn/737VE/Rigwright/Rigwright $(OWN_SIM)/Vyrn/737VE/Rigwright/
	@echo "Rigwright saves into $(OWN_SIM); $(BUILD)/bin/vyrn-host --root $(OWN_SIM) flies what it set up."
	$(OWN_SIM)/Vyrn/737VE/Rigwright/Rigwright

# Rigwright's windows need a display, which Qt finds through these variables; without one it aborts with a message
# that speaks of reinstalling. This is asked before anything is built: every build waits for the packages, and under
# make -j the packages wait for this.
graphical-display:
	@[ -n "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ] || \
	    { echo "Rigwright needs a graphical display, and there is none: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM" \
	           "are unset. xvfb-run make rigwright lends it a virtual one (Debian's package xvfb)." >&2; exit 1; }
ifneq ($(filter rigwright,$(MAKECMDGOALS)),)
packages: graphical-display
endif

test: all
	ctest --preset $(PRESET) --parallel $(JOBS)

include cmake/checks.mk
include cmake/windows.mk

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages

clean:
	rm -rf build

$(BUILD)/build.ninja: | packages
	cmake --preset $(PRESET)
