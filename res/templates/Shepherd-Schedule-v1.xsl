<?xml version="1.0" encoding="UTF-8"?>
<!--
  Marshfield: Shepherding visiting schedule.
  One section per field service group, each standing alone on paper: the schedule's title,
  congregation and period, the group with its overseer (or servant), then a table of the months
  with the families to visit and empty Date and Notes columns to fill in by hand, and the day the
  schedule was issued. Captions come from the document's Labels and Heading; the look lives in
  Shepherd-Schedule-v1.css.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>

  <xsl:variable name="labels" select="/ScheduleData/Labels"/>
  <xsl:variable name="heading" select="/ScheduleData/Heading"/>

  <xsl:template match="/ScheduleData">
    <html dir="{@Direction}">
      <xsl:if test="$heading/@Language">
        <xsl:attribute name="lang"><xsl:value-of select="$heading/@Language"/></xsl:attribute>
      </xsl:if>
      <head>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <title>
          <xsl:value-of select="$heading/@Title"/>
          <xsl:if test="$heading/@Period">, <xsl:value-of select="$heading/@Period"/></xsl:if>
        </title>
        <link rel="stylesheet" type="text/css" href="Shepherd-Schedule-v1.css"/>
        <xsl:call-template name="further-style-sheets"/>
      </head>
      <body class="shepherding">
        <xsl:apply-templates select="Elder"/>
      </body>
    </html>
  </xsl:template>

  <!-- A template that imports this one links its own style sheet here. -->
  <xsl:template name="further-style-sheets"/>

  <!-- What, for whom and when: above every section, so that each group's sheet stands alone. -->
  <xsl:template name="sheet-heading">
    <xsl:if test="$heading">
      <header class="sheet-heading">
        <p class="sheet-title">
          <span class="title"><xsl:value-of select="$heading/@Title"/></span>
          <xsl:if test="$heading/@Congregation">
            <span class="congregation"><xsl:value-of select="$heading/@Congregation"/></span>
          </xsl:if>
        </p>
        <p class="period"><xsl:value-of select="$heading/@Period"/></p>
      </header>
    </xsl:if>
  </xsl:template>

  <!-- "%1" in a caption of Labels stands for the value. -->
  <xsl:template name="fill">
    <xsl:param name="pattern"/>
    <xsl:param name="value"/>
    <xsl:choose>
      <xsl:when test="contains($pattern, '%1')">
        <xsl:value-of select="substring-before($pattern, '%1')"/>
        <xsl:value-of select="$value"/>
        <xsl:value-of select="substring-after($pattern, '%1')"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$value"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="issued">
    <xsl:if test="$heading/@Issued">
      <p class="issued">
        <xsl:call-template name="fill">
          <xsl:with-param name="pattern" select="$labels/@Issued"/>
          <xsl:with-param name="value" select="$heading/@Issued"/>
        </xsl:call-template>
      </p>
    </xsl:if>
  </xsl:template>

  <xsl:template match="Elder">
    <section class="schedule">
      <xsl:call-template name="sheet-heading"/>
      <table>
        <caption>
          <h1><xsl:value-of select="@Group"/></h1>
          <p class="leader">
            <span class="role">
              <xsl:choose>
                <xsl:when test="@ServantLed = '1'"><xsl:value-of select="$labels/@Servant"/></xsl:when>
                <xsl:otherwise><xsl:value-of select="$labels/@Overseer"/></xsl:otherwise>
              </xsl:choose>
            </span>
            <xsl:text> </xsl:text>
            <span class="person"><xsl:value-of select="@Name"/></span>
          </p>
        </caption>
        <colgroup>
          <col class="month"/>
          <col class="name"/>
          <col class="date"/>
          <col class="notes"/>
        </colgroup>
        <thead>
          <tr>
            <th scope="col" class="month"><xsl:value-of select="$labels/Month"/></th>
            <th scope="col" class="name"><xsl:value-of select="$labels/Name"/></th>
            <th scope="col" class="date"><xsl:value-of select="$labels/Date"/></th>
            <th scope="col" class="notes"><xsl:value-of select="$labels/Notes"/></th>
          </tr>
        </thead>
        <xsl:apply-templates select="Calendar/Month"/>
      </table>
      <xsl:call-template name="issued"/>
    </section>
  </xsl:template>

  <!-- A month keeps its rows together on paper; a month without families still shows. The family
       heads its row; one shepherded from another group says which. -->
  <xsl:template match="Month">
    <tbody>
      <xsl:variable name="month" select="@Month"/>
      <xsl:variable name="families" select="Families/Family"/>
      <xsl:choose>
        <xsl:when test="$families">
          <xsl:for-each select="$families">
            <tr>
              <xsl:if test="position() = 1">
                <th scope="rowgroup" class="month" rowspan="{count($families)}"><xsl:value-of select="$month"/></th>
              </xsl:if>
              <th scope="row" class="name">
                <xsl:value-of select="."/>
                <xsl:if test="@FromGroup">
                  <xsl:text> </xsl:text>
                  <span class="from-group">
                    <xsl:text>(</xsl:text>
                    <xsl:call-template name="fill">
                      <xsl:with-param name="pattern" select="$labels/@FromGroup"/>
                      <xsl:with-param name="value" select="@FromGroup"/>
                    </xsl:call-template>
                    <xsl:text>)</xsl:text>
                  </span>
                </xsl:if>
              </th>
              <td class="date"></td>
              <td class="notes"></td>
            </tr>
          </xsl:for-each>
        </xsl:when>
        <xsl:otherwise>
          <tr>
            <th scope="rowgroup" class="month"><xsl:value-of select="$month"/></th>
            <td class="name"></td>
            <td class="date"></td>
            <td class="notes"></td>
          </tr>
        </xsl:otherwise>
      </xsl:choose>
    </tbody>
  </xsl:template>
</xsl:stylesheet>
