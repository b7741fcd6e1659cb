// Konto.cpp : Implementierungsdatei-Datei
// generiert mit Kavor

#include "Konto.h"

////////////////////////////////////////////////////
// Implementierung von Klasse : Konto

Konto::Konto()
{
	Stand = 0.0;
	/* Verbindungen aufbauen: 
	Assoziation : Kunde[<--gehört], Kardinalität : 1, Rollenname : Inhaber
	*/
}

Konto::~Konto()
{
	// Verbindungen trennen 
}

/* Beschreibung der Funktion : Einzahlen
Bucht den Betrag auf das Konto.
*/
double Konto::Einzahlen(double Betrag)
{


	/* Pseudocode : 
	Stand = Stand + Betrag;
	return Stand;
	*/
}

void Konto::setStand(double Init)
{
	Stand = Init;
}

void Konto::setNummer(int Init)
{
	Nummer = Init;
}

double Konto::getStand()
{
	return Stand;
}

int Konto::getNummer()
{
	return Nummer;
}

/* Attribut Restriktionen : 
Stand : 	nie unter dem Dispo
	in ganzen Cent
*/
