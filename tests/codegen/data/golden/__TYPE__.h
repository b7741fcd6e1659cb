// __Type__.h : Header-Datei
// Generiert von Kavor

#ifndef Tamrix__Type__H__
#define Tamrix__Type__H__

// Enum-Definitionen: Anfang

enum Waehrung
{
	EUR,
	USD = 2
};

// Enum-Definitionen: Ende

#endif // Tamrix__Type__H__
