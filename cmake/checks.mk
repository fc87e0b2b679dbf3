# The Makefile's targets for speed and soundness; see docs/soundness.md.
FUZZ_SECONDS ?= 600
ADDRESS_BUILD ?= build/address
THREAD_BUILD ?= build/thread

# Cairo and Fontconfig keep their caches until the process ends, which would be reported as leaks.
sanitize fuzz: export ASAN_OPTIONS = detect_leaks=0
sanitize fuzz: export UBSAN_OPTIONS = print_stacktrace=1
sanitize: export TSAN_OPTIONS = halt_on_error=1 suppressions=$(CURDIR)/cmake/thread_sanitizer.supp
# Where a kernel randomises addresses widely, GCC 12's sanitizers sometimes cannot start.
FIXED_ADDRESSES := $(shell setarch -R true 2>/dev/null && echo setarch -R)
SANITIZED_CTEST := $(FIXED_ADDRESSES) ctest --output-on-failure --no-tests=error --timeout 1800 --parallel $(JOBS)

.PHONY: bench sanitize fuzz

bench: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target vyrn-bench vyrn-flight-bench
	$(BUILD)/bin/vyrn-bench
	$(BUILD)/bin/vyrn-flight-bench

# Of the whole flights, one is enough here. The flight bench's start-up on the full database and one display's
# rasterising take the module through its load, its pixel cache and its unloading as the program ends.
sanitize: $(ADDRESS_BUILD)/build.ninja $(THREAD_BUILD)/build.ninja
	$(FIXED_ADDRESSES) cmake --build $(ADDRESS_BUILD) --target common_tests module_tests stress_tests vyrn-flight-bench
	$(SANITIZED_CTEST) --test-dir $(ADDRESS_BUILD) -L 'common|module|stress' -E '^WholeFlight\.|GateToGate\..*/B737_[^8]'
	$(FIXED_ADDRESSES) $(ADDRESS_BUILD)/bin/vyrn-flight-bench --benchmark_filter='^(StartUp|Rasterise854/CaptNd)/'
	$(FIXED_ADDRESSES) cmake --build $(THREAD_BUILD) --target stress_tests
	$(SANITIZED_CTEST) --test-dir $(THREAD_BUILD) -R RealThreads

fuzz: $(ADDRESS_BUILD)/build.ninja
	$(FIXED_ADDRESSES) cmake --build $(ADDRESS_BUILD) --target vyrn-fuzz
	mkdir -p $(ADDRESS_BUILD)/corpus
	cd $(ADDRESS_BUILD) && $(FIXED_ADDRESSES) bin/vyrn-fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=20 corpus

$(ADDRESS_BUILD)/build.ninja: | packages
	cmake --preset address -B $(@D)

$(THREAD_BUILD)/build.ninja: | packages
	cmake --preset thread -B $(@D)
