// Konto.java : Java-Klassen-Datei
// generiert mit Kavor


/**
	Ein Bankkonto.
	Führt den Kontostand.

 * @author      M. Berger
 * @version     1.0, 12.03.2024
 */

public class Konto
{
	public int Nummer;

	/**
	Kontostand in Euro
	*/
	private double Stand = 0.0;

	public  Konto()
	{
		/* Verbindungen aufbauen: 
		Assoziation : Kunde[<--gehört], Kardinalität : 1, Rollenname : Inhaber
		*/
	}
	/**
	Bucht den Betrag auf das Konto.
	*/
	public double Einzahlen(double Betrag)
	{
		// Implementierung : 
		Stand = Stand + Betrag;
		return Stand;
	}

	public void setStand(double Stand) { this.Stand = Stand; }
	public void setNummer(int Nummer) { this.Nummer = Nummer; }
	public double getStand() { return Stand; }
	public int getNummer() { return Nummer; }

};
