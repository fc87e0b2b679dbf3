#pragma once

// Traffic is followed only while TCAS has power and knows where the aircraft is.
void ClearTrafficWithoutTcas();

// Close to the ground the displays show no advisories.
void UpdateTcasInhibits();
