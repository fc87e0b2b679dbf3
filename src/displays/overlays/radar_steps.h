#pragma once

// The steps of UpdateWeatherRadar().

void RunRadarTestTimer();
void RunRadarTest();

void UpdateWindshearAlert();
void RepeatWindshearAurals();

void UpdateRadarPictures();
