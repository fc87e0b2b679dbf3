#pragma once

constexpr int kRandomMax = 32767;

class RandomService {
public:
    virtual ~RandomService() = default;

    // From the time of day; a host keeps to its own seed, so that its runs repeat.
    virtual void Seed() = 0;
    virtual int Next() = 0;
};

void SeedRandom();
// 0 to kRandomMax. Call it under the module lock.
int Random();
