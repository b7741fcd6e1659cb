// __Type__.h : Header-Datei
// Generiert von Kavor

#ifndef Tamrix__Type__H__
#define Tamrix__Type__H__

// Standardtypen
#include <ctime>
#include <string>

typedef std::string String;
typedef unsigned int Uint;
typedef double fixed;
typedef bool boolean;
typedef std::time_t Date;
typedef std::time_t Time;

// Enum-Definitionen: Anfang

enum Waehrung
{
	EUR,
	USD = 2
};

// Enum-Definitionen: Ende

#endif // Tamrix__Type__H__
